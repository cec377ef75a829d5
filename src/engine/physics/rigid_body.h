#pragma once

#include "engine/physics/body.h"

/// Makes one solid of the colliders on its object and below it, down to the next body. It is dynamic unless
/// made kinematic.
class RigidBody : public Body {
 public:
  void Describe(Fields& fields) override;

  /// Becoming kinematic stops the body.
  void SetKinematic(bool value) override;

  /// Where the simulation has it. An interpolated object is shown up to one step behind.
  Vec3 Position() const { return SimulatedPose().position; }
  Quat Rotation() const { return SimulatedPose().rotation; }
  /// These take effect at once, push nothing on the way, and cancel a waiting MoveTo or TurnTo.
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);

  /// The kinematic move: it happens in the next step, and pushes dynamic bodies. The last call wins.
  void MoveTo(Vec3 position) { QueueMove(position); }
  void TurnTo(Quat rotation) { QueueTurn(Normalized(rotation)); }

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  /// In radians per second.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);
  /// Acts throughout the next step.
  void AddForce(Vec3 value);

  /// Whether it has come to rest. A kinematic body rests unless it moved in the latest step.
  bool IsAsleep() const;
  void WakeUp() { asleep = false; }

  bool useGravity = true;
  /// The fastest that it may go, however hard it is struck, and spin, in radians per second.
  float maxVelocity = 100;
  float maxAngularVelocity = 7;

 private:
  friend class BodyProxy;

  Vec3 velocity;
  Vec3 angularVelocity;
  Vec3 force;
  bool asleep = false;
};
