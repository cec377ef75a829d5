/*
 * Moves each effect that is set to the point of the hit, clears its rotation and has it emit one
 * particle.
 */
#include "level/ingredients/stations/landing_splash.h"

#include "engine/particles/particle_emitter.h"

void LandingSplash::Describe(Fields& fields) {
  fields.Value("effects", effects);
}

void LandingSplash::OnParticleHit(const ParticleHit& hit) {
  for (const Ref<ParticleEmitter>& effect : effects) {
    if (effect) {
      effect->Owner()->SetPosition(hit.point);
      effect->Owner()->SetRotation(Quat());
      effect->Emit(1);
    }
  }
}
