#pragma once

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "foundation/singletons/singleton_component.h"

/// A service that is found in the scenes, or else made from the template "Singletons/CLASS", and
/// outlives scene loads.
template <class T>
class SingletonLoad : public SingletonComponent<T, Component> {
  using Kind = SingletonComponent<T, Component>;

 public:
  /// Empty, after an error in the log, when there is no such template.
  static Ref<T> Instance() {
    if (Kind::instance) {
      return Kind::instance;
    }
    Kind::AdoptFromScenes(Inactive::Skip);
    if (!Kind::instance) {
      MakeFromTemplate();
    }
    if (Kind::instance) {
      static_cast<SingletonLoad&>(*Kind::instance).Init();
    }
    return Kind::instance;
  }

  /// Runs only when `Instance` finds or makes the instance; not for one that registered itself first.
  virtual void Init() = 0;

 protected:
  void OnCreate() override {
    if (this->Register()) {
      this->Owner()->KeepAcrossScenes();
    }
  }

 private:
  static void MakeFromTemplate() {
    const std::string path = "Singletons/" + Kind::ClassName();
    SingletonLog::Note("SingletonLoad: Load " + path);
    if (const Ref<SceneObject> original = Content::Template(path)) {
      const Ref<SceneObject> copy = Instantiate(original);
      copy->SetName(Kind::ClassName());
      Kind::instance = copy->Get<T>();
    }
    if (!Kind::instance) {
      LogError("Could not find singleton prefab " + path);
    }
  }
};
