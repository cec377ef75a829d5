#pragma once

#include <vector>

#include "engine/scene/component.h"

class RigidBody;

/// A level designer's tool: lets every rigid body of the scene fall to rest, and puts them back.
class PhysicsEditor : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Steps the simulation until all bodies sleep, at most `maxIterations` times.
  void RunPhysics();
  /// Puts the bodies where they were before the latest run.
  void ResetAllObjects();

  int maxIterations = 1000;

 private:
  struct SimulatedObject {
    explicit SimulatedObject(Ref<RigidBody> body);

    Ref<RigidBody> rb;
    Vec3 originalPosition;
    Quat originalRotation;
    Ref<SceneObject> transform;
  };

  bool AllAsleep() const;

  std::vector<SimulatedObject> simmedBodiesArray;
};
