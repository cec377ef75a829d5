#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/running_set.h"

/// Pins its object's body to another body, as the two lie when they are first connected. Without a connected
/// body it is pinned to the world.
class Joint : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<RigidBody> connectedBody;
  /// Where the pin is, in the object's own space.
  Vec3 anchor;
  /// How far it may turn about each axis: 0 welds the bodies.
  float swingDegrees = 30;

  static const RunningSet<Joint>& Running();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
