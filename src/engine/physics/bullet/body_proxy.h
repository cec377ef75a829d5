#pragma once

#include <vector>

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/rigid_body.h"

/// A dynamic body with its solid colliders.
class BodyProxy : public Proxy {
 public:
  struct PlacedPart {
    SolidPart part;
    /// Relative to the body.
    Pose offset;
  };

  BodyProxy(btDiscreteDynamicsWorld& world, RigidBody& body, std::vector<PlacedPart> parts);

  /// Whether it still is what the body and these parts would make.
  bool Matches(const std::vector<PlacedPart>& others) const;
  Ref<Collider> ColliderAt(int index) const override;

  /// Hands Bullet what game code has changed, and applies the drag.
  void BeginStep(float seconds);
  void WakeUp() { bullet->activate(); }
  bool IsAwake() const { return bullet->isActive(); }
  float Speed() const { return bullet->getLinearVelocity().length(); }
  void LimitSpeeds();
  /// Hands the result back to the body.
  void EndStep();

 private:
  Vec3 FindCenterOfMass() const;
  btTransform CenterTransform() const;

  Ref<RigidBody> body;
  std::vector<PlacedPart> parts;
  float mass;
  /// Bullet's bodies have their origin there.
  Vec3 centerOfMass;
  Pose lastPose;
};
