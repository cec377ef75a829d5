#pragma once

#include "engine/core/log.h"
#include "foundation/common/custom_behaviour.h"
#include "foundation/singletons/singleton_component.h"

/// The one component of its kind that a scene holds, active or not. It goes with its scene.
template <class T>
class SingletonScene : public SingletonComponent<T, CustomBehaviour> {
  using Kind = SingletonComponent<T, CustomBehaviour>;

 public:
  /// Empty, after an error in the log, when the scenes hold none.
  static Ref<T> Instance() {
    if (Kind::instance) {
      return Kind::instance;
    }
    const size_t found = Kind::AdoptFromScenes(Inactive::Include);
    if (!Kind::instance) {
      LogError("Could not find singleton of type: " + NameOfType<T>());
      return nullptr;
    }
    if (found == 1) {
      SingletonLog::Note("SingletonScene: Found " + NameOfType<T>() + " in the scene");
    }
    static_cast<SingletonScene&>(*Kind::instance).OnCreate();
    return Kind::instance;
  }

 protected:
  /// Runs twice when `Instance` is read before the object is first active: an override must bear that.
  void OnCreate() override { this->Register(); }
};
