/*
 * Carries a scene object or a rigid body along curves to a fixed target or a live anchor. Each
 * `Move` keeps the start pose and a copy of the path in a `place` callback, which `RunMove` hands
 * to `RoutineHelper` as a timed lerp. The moved object must exist at the call, as its pose is read
 * at once.
 */
#include "foundation/routines/object_path.h"

#include "engine/physics/rigid_body.h"
#include "foundation/routines/routine_helper.h"

namespace {

enum class Steps { Frame, Physics };

/// Runs a move that falls silent once `mover` or `anchor` is gone.
void RunMove(float duration, Steps steps, Ref<Object> mover, Ref<Object> anchor,
             std::function<void(float)> place, Action onComplete) {
  // Both are tested on each step, because the routine goes on after either is destroyed and
  // `place` dereferences them.
  const auto step = [=](float t) {
    if (mover && anchor) {
      place(t);
    }
  };
  const auto finish = [=] {
    if (mover && anchor) {
      CallIfSet(onComplete);
    }
  };
  RoutineHelper::Lerp(duration, step, finish, false, steps == Steps::Physics);
}

void RequireAnchor(const ObjectPath& path) {
  if (!path.transform) {
    throw EngineFault("A move to an anchor has no \"transform\"");
  }
}

}  // namespace

void ObjectPath::Describe(Fields& fields) {
  fields.Value("transform", transform);
  fields.Value("splitAxis", splitAxis);
  fields.Value("curve", curve);
  fields.Value("curveX", curveX);
  fields.Value("curveY", curveY);
  fields.Value("curveZ", curveZ);
  fields.Value("moveDuration", moveDuration);
}

Vec3 ObjectPath::Lerp(Vec3 from, Vec3 to, float t) const {
  if (!splitAxis) {
    return ::Lerp(from, to, curve.Evaluate(t));
  }
  // Where the curves give 0.5, 0.2 and 1, the way from (0, 0, 0) to (10, 10, 10) is at (5, 2, 10).
  return {::Lerp(from.x, to.x, curveX.Evaluate(t)), ::Lerp(from.y, to.y, curveY.Evaluate(t)),
          ::Lerp(from.z, to.z, curveZ.Evaluate(t))};
}

Quat ObjectPath::Lerp(Quat from, Quat to, float t) const {
  return ::Lerp(from, to, (splitAxis ? curveX : curve).Evaluate(t));
}

void ObjectPath::Move(Ref<SceneObject> object, std::optional<Vec3> target, Action onComplete) const {
  if (!target) {
    RequireAnchor(*this);
  }
  const auto place = [path = *this, object, target, from = object->Position()](float t) {
    object->SetPosition(target ? path.Lerp(from, *target, t) : path.Lerp(from, t));
  };
  // With a target the object stands in for the anchor, so an empty or lost `transform` cannot
  // silence the move.
  RunMove(moveDuration, Steps::Frame, object, target ? object : transform, place, std::move(onComplete));
}

void ObjectPath::Move(Ref<RigidBody> body, Action onComplete) const {
  RequireAnchor(*this);
  const auto place = [path = *this, body, from = body->Position(), turn = body->Rotation()](float t) {
    body->MoveTo(path.Lerp(from, t));
    body->TurnTo(path.Lerp(turn, t));
  };
  RunMove(moveDuration, Steps::Physics, body, transform, place, std::move(onComplete));
}

void ObjectPath::Move(Ref<RigidBody> body, Vec3 target, std::optional<Quat> rotation,
                      Action onComplete) const {
  // Both ends are passed to `Lerp`, so `transform` is not read and needs no check.
  const auto place = [path = *this, body, target, rotation, from = body->Position(),
                      turn = body->Rotation()](float t) {
    body->MoveTo(path.Lerp(from, target, t));
    if (rotation) {
      body->TurnTo(::Lerp(turn, *rotation, t));
    }
  };
  RunMove(moveDuration, Steps::Physics, body, body, place, std::move(onComplete));
}
