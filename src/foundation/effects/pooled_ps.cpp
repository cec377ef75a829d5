/*
 * Switches emission on for a whole effect when the pool hands it out, and reports whether its
 * emitters still play.
 */
#include "foundation/effects/pooled_ps.h"

#include <algorithm>

#include "engine/particles/particle_emitter.h"

void PooledPS::OnInitPoolObj() {
  PooledObject::OnInitPoolObj();
  // Gathered anew at each hand-out, so IsPlaying does not see emitters added later, while
  // SetEmitting does.
  pss = Owner()->GetAllInChildren<ParticleEmitter>(Inactive::Include);
  StartEmission();
}

Ref<ParticleEmitter> PooledPS::Ps() {
  if (!ps) {
    ps = Get<ParticleEmitter>();
  }
  return ps;
}

bool PooledPS::IsPlaying() const {
  return std::ranges::any_of(pss,
                             [](Ref<ParticleEmitter> emitter) { return emitter && emitter->IsPlaying(); });
}

void PooledPS::StartEmission() {
  SetEmitting(true);
}

void PooledPS::StopEmission() {
  SetEmitting(false);
}

void PooledPS::SetEmitting(bool emitting) {
  for (const Ref<ParticleEmitter>& emitter : Owner()->GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
    emitter->SetEmitting(emitting);
  }
}
