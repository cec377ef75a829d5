#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

/// Templates, assets and texts by name. Each is read once. What is missing gives an empty result;
/// what is malformed is reported as a fault, and gives as much as could be read.
class Content {
 public:
  /// content/templates/NAME.json, as a tree of objects that never runs: read it or Instantiate it.
  static Ref<SceneObject> Template(const std::string& name);

  /// The T on a template's top object.
  template <class T>
  static Ref<T> Template(const std::string& name) {
    const Ref<SceneObject> object = Template(name);
    return object ? object->Get<T>() : nullptr;
  }

  /// The templates in a folder, at any depth, that have a T on top; in order of name.
  template <class T>
  static std::vector<Ref<T>> Templates(const std::string& folder) {
    std::vector<Ref<T>> found;
    for (const std::string& name : TemplateNames(folder)) {
      if (const Ref<T> component = Template<T>(name)) {
        found.push_back(component);
      }
    }
    return found;
  }

  /// content/assets/NAME.json.
  static Ref<Asset> LoadAsset(const std::string& name);

  template <class T>
  static Ref<T> LoadAsset(const std::string& name) {
    return LoadAsset(name).As<T>();
  }

  /// content/text/NAME.txt, or else NAME.json.
  static std::optional<std::string> Text(const std::string& name);

  /// The full names of the templates in a folder; of all of them for "".
  static std::vector<std::string> TemplateNames(const std::string& folder);
};
