#pragma once

#include "foundation/common/custom_behaviour.h"

class Collider;
class RigidBody;

/// Walks a rigid body over the ground: it turns a wanted direction into a horizontal velocity, and leaves
/// the vertical one to the simulation.
class MovementController : public CustomBehaviour {
 public:
  struct MoveSettings {
    void Describe(Fields& fields);

    float moveAcceleration = 5;
    float maxSpeed = 2;
    /// What is left, each step, of a velocity that runs against the wanted direction.
    float reverseDamp = 0.95f;
    /// How much of a sideways velocity goes each step.
    float projectionDamp = 0.05f;
    /// What is left of the velocity each step, with no direction.
    float brakeDamp = 0.85f;
  };

  void Describe(Fields& fields) override;
  /// Sees that the object has a collider, and a dynamic body that stays upright.
  void OnValueChanged() override;

  /// Once a physics step. With no horizontal direction it brakes.
  virtual void Move(Vec3 dir);
  virtual bool IsGrounded() const;

  LayerMask groundCheckLayerMask;
  MoveSettings groundSetting;
  MoveSettings airSetting;

 protected:
  void OnCreate() override { OnValueChanged(); }

  virtual const MoveSettings& CurrentMoveSetting() const;
  virtual void ApplyMovement(Vec3 dir);
  virtual void ApplyBrake();
  /// From its middle to its underside.
  virtual float GetRayDistance() const;

  Ref<RigidBody> rb;
  Ref<Collider> col;
};
