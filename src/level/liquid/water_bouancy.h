#pragma once

#include <limits>

#include "engine/scene/component.h"

class RigidBody;

/// Makes its object's rigid body float on the collider below it on the layer "NoCollision", which
/// is the liquid's surface. The first contact switches on the particle systems below the object.
class WaterBouancy : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsInWater() const { return isInWater; }

  /// How far above the surface the body's centre is still lifted.
  float floatOffset = 0.35f;
  /// The bobbing, in radians per second and in units.
  float bounceFrequency = 4;
  float bounceHeight = 0.05f;
  float bouancyMultiplier = 2;
  float waterDrag = 0.2f;
  float waterAngDrag = 0.05f;
  /// What is left of the vertical speed after each step.
  float yMultiplier = 0.98f;
  /// Raised once, at the first contact.
  Event<> onHitWater;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  /// Negative below the line at which it floats.
  float Depth();
  void HitWater();

  Ref<RigidBody> rb;
  float randomOffset = 0;
  bool isInWater = false;
  /// The surface's height when it was last found.
  float lastY = std::numeric_limits<float>::lowest();
};
