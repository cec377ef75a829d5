#pragma once

#include "engine/physics/body.h"

/// A body in the x-y plane, made of the 2D colliders on its object and below it. The object keeps its z.
/// Angles are degrees, counter-clockwise about z.
class RigidBody2D : public Body {
 public:
  void Describe(Fields& fields) override;

  /// Becoming kinematic stops the body.
  void SetKinematic(bool value) override;

  Vec2 Position() const { return Vec2(SimulatedPose().position); }
  float Rotation() const;
  /// These take effect at once, push nothing on the way, and cancel a waiting MoveTo or TurnTo.
  void SetPosition(Vec2 value);
  void SetRotation(float degrees);

  /// The kinematic move: it happens in the next step, and pushes dynamic bodies. The last call wins.
  void MoveTo(Vec2 position);
  void TurnTo(float degrees);

  /// For a kinematic body, that of its latest move.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }
  float AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(float value) { angularVelocity = value; }

  float gravityScale = 1;
  /// Takes the mass from the area of the colliders.
  bool automaticMass = false;

 private:
  Vec2 velocity;
  float angularVelocity = 0;
};
