/*
 * Turns a track's target into something that can be read and written as a Vec4. Find walks from
 * the root to the object, and for a field goes on to the component and the address of its member.
 * Read and Write then branch on the kind: a field goes through its address, the others through the
 * scene object's own getters and setters. Pack and Unpack convert between the real type and the
 * four numbers.
 */
#include "engine/animation/animated_property.h"

#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace {

using Kind = TrackTarget::Kind;

// A single number or flag is copied into all four places, so true becomes 1, 1, 1, 1 and any axis
// can be picked from it later.
template <class T>
Vec4 Pack(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return Vec4(static_cast<float>(value));
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    Vec4 numbers;
    for (int axis = 0; axis < T::length(); ++axis) {
      numbers[axis] = value[axis];
    }
    return numbers;
  }
}

// The way back from `Pack`. A flag turns on from 0.5 upwards, an int is rounded (2.7 gives 3), and
// a shorter vector drops the numbers it has no room for.
template <class T>
T Unpack(Vec4 numbers) {
  if constexpr (std::is_same_v<T, bool>) {
    return numbers.x >= 0.5f;
  } else if constexpr (std::is_same_v<T, int>) {
    return RoundToInt(numbers.x);
  } else if constexpr (std::is_same_v<T, float>) {
    return numbers.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {numbers.r, numbers.g, numbers.b, numbers.a};
  } else {
    return T(numbers);
  }
}

/// Tries each type that the address can hold.
template <class... Types>
bool FindAddress(const Fields& fields, std::string_view name, std::variant<Types*...>& address) {
  const auto take = [&](auto* found) {
    address = found;
    return found != nullptr;
  };
  // The fold stops at the first type that gives an address. When none does, `address` is left
  // holding a null pointer, which is why a false result must discard the property.
  return (take(fields.Find<Types>(name)) || ...);
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& root, const TrackTarget& target,
                                                       std::string& error) {
  const Ref<SceneObject> object = target.path.empty() ? &root : root.FindDescendant(target.path);
  if (!object) {
    error = Format("no object \"{0}\" below \"{1}\"", target.path, root.Name());
    return std::nullopt;
  }
  AnimatedProperty property;
  property.kind = target.kind;
  property.holder = object;
  if (target.kind == Kind::Field && !property.FindField(*object, target)) {
    error = Format("\"{0}\" has no {1} with a number, flag, vector or colour \"{2}\"", object->Name(),
                   target.component, target.field);
    return std::nullopt;
  }
  return property;
}

bool AnimatedProperty::FindField(SceneObject& object, const TrackTarget& target) {
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (component->TypeName() == target.component) {
      // From here on the component is what must exist, because `field` points into it. The first
      // component of the right type decides, even if it lacks the field.
      holder = component;
      return FindAddress(Fields::Of(*component), target.field, field);
    }
  }
  return false;
}

bool AnimatedProperty::IsSwitch() const {
  return kind == Kind::Active || std::holds_alternative<bool*>(field);
}

Vec4 AnimatedProperty::Read() const {
  if (kind == Kind::Field) {
    return std::visit([](const auto* value) { return Pack(*value); }, field);
  }
  // For kinds other than Field, `Find` left the scene object itself in `holder`, so the cast
  // holds.
  const auto& object = static_cast<const SceneObject&>(*holder);
  switch (kind) {
    case Kind::Position:
      return Pack(object.LocalPosition());
    case Kind::Rotation: {
      const Quat rotation = object.LocalRotation();
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Scale:
      return Pack(object.LocalScale());
    default:
      return Pack(object.IsActive());
  }
}

void AnimatedProperty::Write(Vec4 value) const {
  if (kind == Kind::Field) {
    std::visit([&]<class T>(T* address) { *address = Unpack<T>(value); }, field);
    return;
  }
  auto& object = static_cast<SceneObject&>(*holder);
  switch (kind) {
    case Kind::Position:
      object.SetLocalPosition(Vec3(value));
      break;
    case Kind::Rotation:
      // The quaternion's constructor takes w first, while the four numbers carry it last.
      object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
      break;
    case Kind::Scale:
      object.SetLocalScale(Vec3(value));
      break;
    default:
      object.SetActive(Unpack<bool>(value));
  }
}
