/*
 * Each physics step, samples two rows of Perlin noise at a point that slides with time and passes
 * them to `Move` as x and z, so the heading drifts instead of jumping.
 */
#include "foundation/movement/enemy_controller_top_down_example.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/clock.h"
#include "engine/core/random.h"

void EnemyControllerTopDownExample::Describe(Fields& fields) {
  MovementPushController::Describe(fields);
  fields.Value("directionChangeSpeed", directionChangeSpeed);
}

void EnemyControllerTopDownExample::OnFirstFrame() {
  offset = static_cast<float>(Random().Int(0, 10000));
}

void EnemyControllerTopDownExample::OnPhysicsStep() {
  // The offset is scaled too: at a speed of 0.25, an offset of 100 shifts the sample by 25.
  const float along = (Clock::Time() + offset) * directionChangeSpeed;
  Move(Normalized(Vec3(glm::perlin(Vec2(along, 0.5f)), 0, glm::perlin(Vec2(along, 1)))));
}
