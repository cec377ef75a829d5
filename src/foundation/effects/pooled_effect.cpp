/*
 * Plays the emitters of a pooled copy and hands the copy back to EffectManager when its lifetime
 * runs out.
 */
#include "foundation/effects/pooled_effect.h"

#include "engine/particles/particle_emitter.h"

void PooledEffect::Play() {
  // An old countdown would otherwise return the copy in the middle of the new play.
  StopAllRoutines();
  // With a lifetime of zero or less no countdown starts, and the copy stays out until ReturnToPool
  // is called.
  if (effectType.lifeTime > 0) {
    StartRoutine(CountDownToReturnToPool(effectType.lifeTime));
  }
  PlayParticles();
}

void PooledEffect::PlayParticles() {
  for (const Ref<ParticleEmitter>& emitter : Owner()->GetAllInChildren<ParticleEmitter>()) {
    emitter->Play(Children::Skip);
  }
}

void PooledEffect::ReturnToPool() {
  EffectManager::AddToPool(this);
}

Routine PooledEffect::CountDownToReturnToPool(float timer) {
  co_await Wait::Seconds(timer);
  ReturnToPool();
}
