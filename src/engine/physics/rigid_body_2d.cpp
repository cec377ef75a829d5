/*
 * Translates between the flat position and degrees of a 2D body and the 3D pose that Body keeps.
 * Setters build a FlatPose and apply it to the simulated pose, so each changes one part and
 * carries the other over.
 */
#include "engine/physics/rigid_body_2d.h"

#include "engine/physics/box2d/flat_shape.h"

void RigidBody2D::Describe(Fields& fields) {
  Body::Describe(fields);
  fields.Value("gravityScale", gravityScale);
  fields.Value("automaticMass", automaticMass);
}

void RigidBody2D::SetKinematic(bool value) {
  Body::SetKinematic(value);
  if (value) {
    velocity = Vec2(0);
    angularVelocity = 0;
  }
}

float RigidBody2D::Rotation() const {
  return FlatPose::Of(SimulatedPose()).degrees;
}

void RigidBody2D::SetPosition(Vec2 value) {
  CancelMove();
  Teleport(FlatPose{value, Rotation()}.AppliedTo(SimulatedPose()));
}

void RigidBody2D::SetRotation(float degrees) {
  CancelTurn();
  Teleport(FlatPose{Position(), degrees}.AppliedTo(SimulatedPose()));
}

void RigidBody2D::MoveTo(Vec2 position) {
  // The current z goes along, so the move stays in the body's plane.
  QueueMove(Vec3(position, SimulatedPose().position.z));
}

void RigidBody2D::TurnTo(float degrees) {
  // Only the rotation is queued, which leaves a waiting MoveTo alone.
  QueueTurn(FlatPose{Position(), degrees}.AppliedTo(SimulatedPose()).rotation);
}
