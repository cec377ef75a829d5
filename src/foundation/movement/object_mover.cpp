/*
 * Moves an object to way-points by blending position and Euler angles over time, and separately
 * switches its body between kinematic and dynamic. `MoveObject` waits out any delay, then
 * `StartMove` runs the blend through `Place`, which `SetObject` calls directly. `routine` holds
 * either the delay or the blend, so stopping it cancels whichever is pending.
 */
#include "foundation/movement/object_mover.h"

#include "engine/physics/rigid_body.h"
#include "foundation/routines/routine_helper.h"

namespace {

Vec3 LerpEachAxis(Vec3 from, Vec3 to, const Curve& x, const Curve& y, const Curve& z, float progress) {
  return {Lerp(from.x, to.x, x.Evaluate(progress)), Lerp(from.y, to.y, y.Evaluate(progress)),
          Lerp(from.z, to.z, z.Evaluate(progress))};
}

}  // namespace

void ObjectMover::MoveData::Describe(Fields& fields) {
  fields.Value("t", t);
  fields.Value("delay", delay);
  fields.Value("duration", duration);
  fields.Value("rotation", rotation);
  fields.Value("curve", curve);
  fields.Value("separateTranslateAndRotationCurves", separateTranslateAndRotationCurves);
  fields.Value("curveRotate", curveRotate);
  fields.Value("separateAxisCurves", separateAxisCurves);
  fields.Value("curveX", curveX);
  fields.Value("curveY", curveY);
  fields.Value("curveZ", curveZ);
  fields.Value("curveRotateX", curveRotateX);
  fields.Value("curveRotateY", curveRotateY);
  fields.Value("curveRotateZ", curveRotateZ);
}

Vec3 ObjectMover::MoveData::EvaluateTranslate(Vec3 startPos, Vec3 endPos, float progress) const {
  if (separateAxisCurves) {
    return LerpEachAxis(startPos, endPos, curveX, curveY, curveZ, progress);
  }
  return Lerp(startPos, endPos, curve.Evaluate(progress));
}

Vec3 ObjectMover::MoveData::EvaluateRotate(Vec3 startRot, Vec3 endRot, float progress) const {
  if (!separateTranslateAndRotationCurves) {
    // Angles then share the translation curves, including the separate ones: `curveX` also drives
    // the rotation about x.
    return EvaluateTranslate(startRot, endRot, progress);
  }
  if (separateAxisCurves) {
    return LerpEachAxis(startRot, endRot, curveRotateX, curveRotateY, curveRotateZ, progress);
  }
  return Lerp(startRot, endRot, curveRotate.Evaluate(progress));
}

void ObjectMover::DynamicData::Describe(Fields& fields) {
  fields.Value("t", t);
  fields.Value("delay", delay);
  fields.Value("force", force);
}

void ObjectMover::Describe(Fields& fields) {
  fields.Value("moves", moves);
  fields.Value("dynamics", dynamics);
  // The `int` picks the overloads that take an index. An index outside the list makes `at` throw
  // before the running move is stopped.
  fields.Message<ObjectMover, int>("SetObject", &ObjectMover::SetObject);
  fields.Message<ObjectMover, int>("MoveObject", &ObjectMover::MoveObject);
  fields.Message<ObjectMover, int>("StartDynamic", &ObjectMover::StartDynamic);
  fields.Message("ResetDynamic", &ObjectMover::ResetDynamic);
}

void ObjectMover::OnCreate() {
  rb = Get<RigidBody>();
}

void ObjectMover::SetObject(const MoveData& md) {
  StopCurrentRoutine();
  Place(md.t->Position(), md.rotation);
}

void ObjectMover::MoveObject(const MoveData& md) {
  StopCurrentRoutine();
  if (md.delay > 0) {
    // Captures a copy of the data, so changes to `moves` during the delay do not reach this move.
    routine = RoutineHelper::DelayedCall(md.delay, WhileAlive([this, md] { StartMove(md); }));
  } else {
    StartMove(md);
  }
}

void ObjectMover::StartMove(const MoveData& md) {
  // The start pose is fixed when the blend begins, after any delay, while the way-point's position
  // is read again at each step, so a moving target is followed.
  const auto step = [this, md, from = Owner()->Position(), angles = currentRotation](float progress) {
    Place(md.EvaluateTranslate(from, md.t->Position(), progress),
          md.EvaluateRotate(angles, md.rotation, progress));
  };
  routine = RoutineHelper::Lerp(md.duration, WhileAlive(step));
}

void ObjectMover::Place(Vec3 position, Vec3 angles) {
  // Keeps the angles as authored, not as read back from the object: after a move to 720, the next
  // one blends from 720 and not from 0.
  currentRotation = angles;
  Owner()->SetPosition(position);
  Owner()->SetEulerAngles(angles);
}

void ObjectMover::StopCurrentRoutine() {
  RoutineHelper::StopRoutine(std::exchange(routine, {}));
}

void ObjectMover::StartDynamic(const DynamicData& dd) {
  // Comes before the force, because a kinematic body does not respond to forces.
  rb->SetKinematic(false);
  rb->AddForce(dd.force);
}

void ObjectMover::ResetDynamic() {
  rb->SetKinematic(true);
}
