#pragma once

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "foundation/singletons/singleton_log.h"

/// An asset of which there is one, in content/assets/CLASS.json. It is read on first use.
template <class T>
class SingletonAsset : public Asset {
 public:
  /// Empty, after an error in the log, when the asset is missing.
  static Ref<T> Instance() {
    if (instance) {
      return instance;
    }
    const std::string name = ClassnameWithoutNamespace(NameOfType<T>());
    SingletonLog::Note("SingletonAsset: Load " + name);
    // Stored before Init, which may come back here.
    instance = Content::LoadAsset<T>(name);
    if (instance) {
      static_cast<SingletonAsset&>(*instance).Init();
    } else {
      LogError("Could not find singleton asset " + name);
    }
    return instance;
  }

  virtual void Init() = 0;

 private:
  static inline Ref<T> instance;
};
