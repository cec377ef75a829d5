#pragma once

#include <memory>
#include <mutex>

namespace Zn::Extend {

/// What a plain singleton does once, when it has been made.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() {}
};

class SingletonCreator {
 public:
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    auto created = std::make_unique<T>();
    created->OnSingletonInit();
    return created;
  }
};

/// The base of a plain object T that is made on first use. If its set-up throws, the next use tries again.
template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    const std::lock_guard lock(mLock);
    if (!mInstance) {
      mInstance = SingletonCreator::CreateSingleton<T>();
    }
    return *mInstance;
  }

  /// Destroys this object; the next use makes another.
  virtual void Dispose() { mInstance.reset(); }

 private:
  static inline std::unique_ptr<T> mInstance;
  static inline std::mutex mLock;
};

}  // namespace Zn::Extend
