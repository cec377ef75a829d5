#pragma once

#include "engine/core/ref.h"

class ParticleSystem;

/// Each of these works on the given system and on the active ones below it.
class ParticleSystemExstensions {
 public:
  /// Particles that are alive live on.
  static void StopEmissionAllParticles(Ref<ParticleSystem> ps);
  static void StopAllParticles(Ref<ParticleSystem> ps);
  /// Also switches emission back on.
  static void PlayAllParticles(Ref<ParticleSystem> ps);
};
