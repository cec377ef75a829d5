#pragma once

#include "engine/core/ref.h"

class ParticleEmitter;

/// Each of these works on the given system and on the active ones below it.
class ParticleSystemExstensions {
 public:
  /// Particles that are alive live on.
  static void StopEmissionAllParticles(Ref<ParticleEmitter> ps);
  static void StopAllParticles(Ref<ParticleEmitter> ps);
  /// Also switches emission back on.
  static void PlayAllParticles(Ref<ParticleEmitter> ps);
};
