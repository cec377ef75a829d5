#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/box2d/flat_shape.h"
#include "engine/physics/rigid_body_2d.h"

/// One Box2D body, which is in the world for as long as this lives: a 2D body with its solid colliders, or a
/// single collider of the scenery.
class FlatProxy {
 public:
  struct Part {
    Ref<Collider2D> collider;
    Outline2D outline;
    PhysicsMaterial material;
    int layer = 0;
  };

  /// `body` is null for scenery.
  FlatProxy(b2World& world, RigidBody2D* body, std::vector<Part> parts, const FlatPose& pose);
  FlatProxy(const FlatProxy&) = delete;
  FlatProxy& operator=(const FlatProxy&) = delete;
  ~FlatProxy();

  static const Part& PartOf(b2Fixture* fixture);

  bool Matches(const std::vector<Part>& others) const;
  /// Hands Box2D what game code has changed. `pose` is where a kinematic body is to be after the step.
  void BeginStep(const FlatPose& pose, float seconds);
  /// Hands the result back to a dynamic body.
  void EndStep();

 private:
  void JumpTo(const FlatPose& pose);
  void SetUpDynamic(const FlatPose& pose);

  Ref<RigidBody2D> body;
  std::vector<Part> parts;
  b2Body* box = nullptr;
};
