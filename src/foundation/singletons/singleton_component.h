#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "foundation/singletons/singleton_log.h"

/// What the three kinds of singleton component share: the one instance, and what becomes of others.
template <class T, class Base>
class SingletonComponent : public Base {
 public:
  /// The instance if there is one already. For disable and destroy hooks, which must not make one.
  static Ref<T> ExistingInstance() { return instance; }

 protected:
  static std::string ClassName() { return ClassnameWithoutNamespace(NameOfType<T>()); }

  /// Makes the first T in the scenes the instance, and destroys the objects of the others. Gives how many
  /// there were.
  static size_t AdoptFromScenes(Inactive inactive) {
    const std::vector<Ref<T>> found = Scenes::FindAll<T>(inactive);
    if (found.empty()) {
      return 0;
    }
    instance = found.front();
    for (size_t i = 1; i < found.size(); ++i) {
      Destroy(found[i]->Owner());
    }
    if (found.size() > 1) {
      SingletonLog::ReportDuplicate(NameOfType<T>());
    }
    return found.size();
  }

  /// Becomes the instance; or, when there is another already, destroys its own object and gives false.
  bool Register() {
    const Ref<T> self = this->template Get<T>();
    if (instance && instance != self) {
      SingletonLog::ReportDuplicate(NameOfType<T>());
      Destroy(this->Owner());
      return false;
    }
    instance = self;
    return true;
  }

  /// False for a duplicate, which goes at the end of the frame.
  bool IsInstance() const { return instance.Id() == this->Id(); }

  static inline Ref<T> instance;
};
