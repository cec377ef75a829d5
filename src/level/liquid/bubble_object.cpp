/*
 * Gathers the emitters below its object and passes a colour or a stop to each of them.
 */
#include "level/liquid/bubble_object.h"

#include "engine/particles/particle_emitter.h"
#include "foundation/effects/particle_system_exstensions.h"

void BubbleObject::Describe(Fields& fields) {
  fields.Value("ignoreColor", ignoreColor);
}

void BubbleObject::OnEnable() {
  // The list is renewed at each enable. Emitters added later are missed until the next one, and
  // before the first the other methods do nothing.
  pfxs = Owner()->GetAllInChildren<ParticleEmitter>();
}

void BubbleObject::SetColours(Color colour) {
  if (ignoreColor) {
    return;
  }
  for (const Ref<ParticleEmitter>& emitter : pfxs) {
    emitter->SetStartColor(colour);
  }
}

void BubbleObject::StopEmission() {
  for (const Ref<ParticleEmitter>& emitter : pfxs) {
    ParticleSystemExstensions::StopEmissionAllParticles(emitter);
  }
}
