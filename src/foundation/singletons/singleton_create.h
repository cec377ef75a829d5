#pragma once

#include "foundation/singletons/singleton_component.h"

/// A service that is found in the scenes, or else made on a new object, and outlives scene loads.
template <class T>
class SingletonCreate : public SingletonComponent<T, Component> {
  using Kind = SingletonComponent<T, Component>;

 public:
  static Ref<T> Instance() {
    if (!Kind::instance) {
      Kind::AdoptFromScenes(Inactive::Skip);
    }
    if (!Kind::instance) {
      SingletonLog::Note("SingletonCreate: Create " + Kind::ClassName());
      Kind::instance = SceneObject::Create(Kind::ClassName())->template Add<T>();
    }
    return Kind::instance;
  }

 protected:
  /// An override calls this first, as the rest of its set-up may read `Instance`.
  void OnCreate() override {
    if (this->Register()) {
      this->Owner()->KeepAcrossScenes();
    }
  }
};
