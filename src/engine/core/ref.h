#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

[[noreturn]] void ThrowEmptyRef();

/// A handle to an object that reads as empty once the object is destroyed. Using an empty one
/// throws an EngineFault. T may be incomplete where the Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id(object ? object->Id() : ObjectId{}) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : id(other.Id()) {}

  explicit operator bool() const { return Object::Find(id) != nullptr; }

  T* operator->() const {
    Object* object = Object::Find(id);
    if (!object) {
      ThrowEmptyRef();
    }
    return static_cast<T*>(object);
  }
  T& operator*() const { return *operator->(); }

  /// Null when empty. Not to be kept beyond the current call.
  T* Pointer() const { return static_cast<T*>(Object::Find(id)); }

  /// Empty unless the object is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Object::Find(id));
  }

  ObjectId Id() const { return id; }

  /// All empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Object::Find(id) == Object::Find(other.Id());
  }
  bool operator==(const Object* other) const { return Object::Find(id) == other; }

 private:
  ObjectId id;
};

/// For keys of maps. Entries of destroyed objects can no longer be told apart: erase them first.
template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& ref) const noexcept { return ref.Id().slot; }
};
