#pragma once

#include "engine/physics/bullet/proxy.h"

/// A collider of the scenery or of a kinematic body: it pushes and is never pushed. During a step it travels
/// from its old pose to its new one, so that what lies in it or on it is carried along.
class MoverProxy : public Proxy {
 public:
  /// A part with no shape makes a bare point, for a joint to hold on to.
  MoverProxy(btDiscreteDynamicsWorld& world, SolidPart part, const Pose& pose);

  const SolidPart& Part() const { return part; }
  Ref<Collider> ColliderAt(int) const override { return part.collider; }

  /// Plans the step. Gives whether it moves at all.
  bool Aim(const Pose& target, bool jump, float seconds);
  /// The farthest that any of its points goes in this step.
  float Travel() const { return travel; }
  /// Puts it `share` of the way through the step.
  void Advance(float share);

 private:
  void Plan(const Pose& target, bool jump, float seconds);

  SolidPart part;
  /// Where its collider is, how many steps ago that changed, and in how many more it will be there too.
  Pose goal;
  int stepsSinceChange = 0;
  int stepsToGoal = 0;
  /// This step's way.
  Pose from;
  Pose to;
  float travel = 0;
};
