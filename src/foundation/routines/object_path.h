#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

class RigidBody;

/// The way to one anchor: the curves to follow and how long it takes. No curve overshoots either end.
///
/// A move runs on the routine host with a copy of the path, and follows the anchor if that moves. When the
/// moved object or the anchor is destroyed on the way, `onComplete` is not called.
struct ObjectPath {
  void Describe(Fields& fields);

  Vec3 Lerp(Vec3 from, float t) const { return Lerp(from, transform->Position(), t); }
  Vec3 Lerp(Vec3 from, Vec3 to, float t) const;
  Quat Lerp(Quat from, float t) const { return Lerp(from, transform->Rotation(), t); }
  Quat Lerp(Quat from, Quat to, float t) const;

  /// At the end of each frame; to the anchor unless there is a target. It does not turn the object.
  void Move(Ref<SceneObject> object, std::optional<Vec3> target, Action onComplete) const;
  /// After each physics step, to the anchor's pose.
  void Move(Ref<RigidBody> body, Action onComplete) const;
  /// After each physics step. The turn, if any, is even in time whatever the curves.
  void Move(Ref<RigidBody> body, Vec3 target, std::optional<Quat> rotation, Action onComplete) const;

  /// The anchor.
  Ref<SceneObject> transform;
  /// Whether x, y and z follow a curve each, and the turn follows `curveX`.
  bool splitAxis = false;
  Curve curve = Curve::Linear(0, 0, 1, 1);
  Curve curveX = Curve::Linear(0, 0, 1, 1);
  Curve curveY = Curve::Linear(0, 0, 1, 1);
  Curve curveZ = Curve::Linear(0, 0, 1, 1);
  float moveDuration = 0;
};
