/*
 * Restarts or stops the emitter on its object, and checks each frame whether it has finished so
 * that the owner can take the effect back.
 */
#include "foundation/effects/particle_fx_basic.h"

#include "engine/particles/particle_emitter.h"

void ParticleFXBasic::Play() {
  Ps()->Clear();
  Ps()->Play();
}

void ParticleFXBasic::Stop() {
  Ps()->Stop();
}

Ref<ParticleEmitter> ParticleFXBasic::Ps() {
  if (!ps) {
    ps = Get<ParticleEmitter>();
  }
  return ps;
}

void ParticleFXBasic::OnFrame() {
  if (!Ps()->IsPlaying()) {
    // Disabled before the callback, so a callback that enables it again is not undone.
    SetEnabled(false);
    CallIfSet(returnAction, Ref<ParticleFXBasic>(this));
  }
}
