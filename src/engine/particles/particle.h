#pragma once

#include "engine/core/maths.h"

/// One live particle, in the space that its emitter simulates in.
struct Particle {
  /// The share of its life that has gone.
  float Progress() const { return Clamp01(age / lifetime); }

  Vec3 position;
  Vec3 velocity;
  Color color;
  float size = 1;
  /// The length of one of the emitter's units when the particle was born.
  float unit = 1;
  /// In degrees, and degrees a second.
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
  /// A direction of its own, which keeps it from swaying and tumbling in step with the others.
  Vec3 quirk;
};

/// The space that particles are simulated in.
enum class ParticleSpace {
  /// They are left behind when the emitter moves.
  World,
  /// They move, turn and scale with the emitter, and fall along its own downward axis.
  Local,
};
