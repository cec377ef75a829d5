#pragma once

#include "foundation/movement/movement_push_controller.h"

/// A sample walker that wanders about, steered by smooth noise.
class EnemyControllerTopDownExample : public MovementPushController {
 public:
  void Describe(Fields& fields) override;

  float directionChangeSpeed = 0.25f;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  /// Gives each its own stretch of the noise.
  float offset = 0;
};
