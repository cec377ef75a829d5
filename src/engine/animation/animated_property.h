#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/animation/animation_track.h"
#include "engine/core/ref.h"

class SceneObject;

/// A track's target, found in a tree of objects: something that is read and written as four numbers.
/// A rotation is the x, y, z and w of its quaternion.
class AnimatedProperty {
 public:
  /// Nothing, and the reason in `error`, when the tree lacks the target.
  static std::optional<AnimatedProperty> Find(SceneObject& root, const TrackTarget& target,
                                              std::string& error);

  TrackTarget::Kind GetKind() const { return kind; }
  /// It can be read and written only while this holds.
  bool Exists() const { return static_cast<bool>(holder); }
  /// It is on or off, with nothing in between.
  bool IsSwitch() const;

  Vec4 Read() const;
  void Write(Vec4 value) const;

  bool operator==(const AnimatedProperty&) const = default;

 private:
  using Address = std::variant<float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*>;

  bool FindField(SceneObject& object, const TrackTarget& target);

  TrackTarget::Kind kind = TrackTarget::Kind::Position;
  /// The scene object, or the component that has the field.
  Ref<Object> holder;
  Address field;
};
