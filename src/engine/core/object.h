#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

class Fields;
class Problems;

/// Names one object for good: the slot is used again, but never with the same generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// The base of everything that a Ref can point to: scene objects, components and assets.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Lists the authored fields and the messages that this answers. An override calls its base first.
  virtual void Describe(Fields&) {}
  /// Reports what is wrong with the authored values. Only the content check calls it.
  virtual void Check(Problems&) {}

  ObjectId Id() const { return id; }
  /// The name of the object's class, with its namespace.
  const std::string& TypeName() const;

  /// Null once the object is destroyed.
  static Object* Find(ObjectId id) noexcept;

 private:
  ObjectId id;
};

const std::string& NameOfType(const std::type_info& type);

template <class T>
const std::string& NameOfType() {
  return NameOfType(typeid(T));
}
