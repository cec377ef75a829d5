/*
 * Visits the emitters on and below the given one's object and switches each in turn.
 */
#include "foundation/effects/particle_system_exstensions.h"

#include "engine/particles/particle_emitter.h"

void ParticleSystemExstensions::StopEmissionAllParticles(Ref<ParticleEmitter> ps) {
  for (const Ref<ParticleEmitter>& emitter : ps->Owner()->GetAllInChildren<ParticleEmitter>()) {
    emitter->SetEmitting(false);
  }
}

void ParticleSystemExstensions::StopAllParticles(Ref<ParticleEmitter> ps) {
  for (const Ref<ParticleEmitter>& emitter : ps->Owner()->GetAllInChildren<ParticleEmitter>()) {
    // The loop already reaches the children; without Skip, a nested emitter would be stopped again
    // through each one above it.
    emitter->Stop(Children::Skip);
  }
}

void ParticleSystemExstensions::PlayAllParticles(Ref<ParticleEmitter> ps) {
  for (const Ref<ParticleEmitter>& emitter : ps->Owner()->GetAllInChildren<ParticleEmitter>()) {
    // Undoes StopEmissionAllParticles, which leaves emission switched off.
    emitter->SetEmitting(true);
    emitter->Play(Children::Skip);
  }
}
