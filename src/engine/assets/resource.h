#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/fault.h"

/// Content that is missing or malformed. The text names the file and the place in it.
class ContentError : public EngineFault {
 public:
  using EngineFault::EngineFault;
};

/// The base of what components share through shared_ptr: meshes, materials, textures, clips. Each
/// kind has a `static std::shared_ptr<T> Load(const std::string& name)` that throws ContentError.
class Resource {
 public:
  virtual ~Resource() = default;
};

/// Hands out the same resource for a name for as long as anybody holds it.
template <class T>
class ResourceCache {
 public:
  template <class Loader>
  std::shared_ptr<T> Get(const std::string& name, Loader&& load) {
    std::shared_ptr<T> resource = loaded[name].lock();
    if (!resource) {
      resource = load();
      loaded[name] = resource;
    }
    return resource;
  }

 private:
  std::unordered_map<std::string, std::weak_ptr<T>> loaded;
};
