#pragma once

#include "engine/assets/content.h"
#include "engine/scene/component.h"

/// A service that a scene may hold, and that is otherwise made from the template named after its class. It
/// goes with its scene. Of a second one only the component is destroyed, not its object.
template <class T>
class SelfCreating : public Component {
 public:
  /// Makes the instance from its template if there is none.
  static void CheckSingltonExists() {
    if (!instance) {
      Instantiate(Content::Template(NameOfType<T>()));
    }
  }

 protected:
  void OnCreate() override {
    if (instance && instance != this) {
      Destroy(Ref<Component>(this));
    } else {
      instance = static_cast<T*>(this);
    }
  }

  /// The instance, made if need be.
  static T& Service() {
    CheckSingltonExists();
    return *instance;
  }

  static inline Ref<T> instance;
};
