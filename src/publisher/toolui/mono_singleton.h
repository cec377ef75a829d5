#pragma once

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace ZNTOOL {

/// What a tool singleton does once, if it had to be made.
class MonoInterface {
 public:
  virtual void Init() {}

 protected:
  ~MonoInterface() = default;
};

/// The base of a tool component T that is found or made on first use, and then kept across scenes.
template <class T>
class MonoSingleton : public Component, public MonoInterface {
 public:
  static Ref<T> Instance() {
    if (!instance) {
      FindOrCreate();
    }
    return instance;
  }

  /// Never makes one: for disable and destroy hooks.
  static Ref<T> ExistingInstance() { return instance; }

 private:
  static void FindOrCreate() {
    const std::vector<Ref<T>> found = Scenes::FindAll<T>();
    if (found.empty()) {
      const Ref<SceneObject> object =
          SceneObject::Create("(singleton)" + ReplaceAll(NameOfType<T>(), "::", "."));
      object->KeepAcrossScenes();
      instance = object->Add<T>();
      instance->Init();
      return;
    }
    instance = found.front();
    if (found.size() > 1) {
      LogError("不应该存在多个单例！");
    } else {
      instance->Owner()->KeepAcrossScenes();
    }
  }

  static inline Ref<T> instance;
};

}  // namespace ZNTOOL
