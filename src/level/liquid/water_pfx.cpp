/*
 * Starts a splash by setting its splat channel first and only then activating its emitters, so
 * that they begin in the right colour.
 */
#include "level/liquid/water_pfx.h"

#include "engine/particles/particle_emitter.h"
#include "level/liquid/set_ps_colors.h"

void WaterPfx::Describe(Fields& fields) {
  fields.Value("setPSColors", setPSColors);
  fields.Value("pfx", pfx);
}

void WaterPfx::Init(int colorIdx) {
  setPSColors->SetPS(colorIdx, "");
  for (const Ref<ParticleEmitter>& emitter : pfx) {
    emitter->Owner()->SetActive(true);
  }
}
