#pragma once

#include "foundation/common/custom_behaviour.h"

class Collider2D;
class RigidBody2D;

/// The base of a 2D pick-up, which flies into the body that collects it and is then destroyed.
class CollectibleControllerBase : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override;
  virtual void MoveToTransform(Ref<RigidBody2D> otherRb2d);

  float duration = 0.2f;
  /// What is left, each frame, of the velocity that it had when it was collected.
  float velocityDampening = 0.2f;

 protected:
  void OnCreate() override { EnsureComponents(); }
  void OnFrame() override;

  virtual void EnsureComponents();
  virtual void UpdateMovement();
  /// It has arrived, and goes at the end of the frame.
  virtual void MovementComplete() = 0;

  Ref<RigidBody2D> rb2d;
  Ref<Collider2D> col;
  Ref<RigidBody2D> target;

 private:
  Vec2 startPos;
  /// How far its old velocity has carried it from there.
  Vec2 travel;
  Vec2 vel;
  float t = 0;
};
