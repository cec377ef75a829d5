/*
 * Carries out the changes that game code makes to a 3D body between steps. Velocity and force
 * changes also wake it, so that the simulation does not pass over them.
 */
#include "engine/physics/rigid_body.h"

void RigidBody::Describe(Fields& fields) {
  Body::Describe(fields);
  fields.Value("useGravity", useGravity);
  fields.Value("maxVelocity", maxVelocity);
  fields.Value("maxAngularVelocity", maxAngularVelocity);
}

void RigidBody::SetKinematic(bool value) {
  Body::SetKinematic(value);
  WakeUp();
  if (value) {
    // The waiting force goes too, or it would act once the body is dynamic again.
    velocity = angularVelocity = force = Vec3(0);
  }
}

bool RigidBody::IsAsleep() const {
  return IsKinematic() ? !MovedInLatestStep() : asleep;
}

void RigidBody::SetPosition(Vec3 value) {
  // Only the waiting move is dropped: a queued turn still happens.
  CancelMove();
  Teleport({value, Rotation()});
}

void RigidBody::SetRotation(Quat value) {
  CancelTurn();
  Teleport({Position(), Normalized(value)});
}

void RigidBody::SetVelocity(Vec3 value) {
  velocity = value;
  WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  angularVelocity = value;
  WakeUp();
}

void RigidBody::AddForce(Vec3 value) {
  if (!IsKinematic()) {
    force += value;
    WakeUp();
  }
}
