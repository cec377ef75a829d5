#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "publisher/sdk/manager_object.h"

namespace Zn::Extend {

/// What a manager does once, when it has been made.
class SingletonInterface {
 public:
  virtual void init() = 0;

 protected:
  ~SingletonInterface() = default;
};

/// The base of the SDK's managers. A manager T lives on a persistent object named after its class, which
/// is the address of Java's answers, and forwards its operations to a platform implementation I.
template <class T, class I>
class MonoSingleton : public Component, public SingletonInterface {
 public:
  /// Made on first use. Empty once it has been destroyed, which happens at quit.
  static Ref<T> Instance() {
    if (!mInstance && !applicationIsQuitting) {
      FindOrCreate();
    }
    return mInstance;
  }

  /// Never makes one: for disable and destroy hooks.
  static Ref<T> ExistingInstance() { return mInstance; }

  /// The class's name without "Manager".
  std::string mTag;
  std::unique_ptr<I> mInterface;

 protected:
  /// Makes the implementation unless there is one.
  template <class Implementation>
  void UseInterface() {
    if (!mInterface) {
      mInterface = std::make_unique<Implementation>();
      mInterface->init();
    }
  }

  void OnDestroy() override {
    ManagerObject::LogDestroyed(TypeName());
    applicationIsQuitting = true;
    mInstance = nullptr;
  }

 private:
  static void FindOrCreate() {
    const std::vector<Ref<T>> found = Scenes::FindAll<T>();
    if (found.size() > 1) {
      ManagerObject::LogDuplicates();
    }
    if (!found.empty()) {
      mInstance = found.front();
      return;
    }
    const Ref<SceneObject> object = ManagerObject::FindOrCreate(NameOfType<T>());
    mInstance = object->Add<T>();
    mInstance->mTag = ManagerObject::TagOf(object->Name());
    mInstance->init();
    object->KeepAcrossScenes();
  }

  static inline Ref<T> mInstance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace Zn::Extend
