/*
 * Registers the smoke's trail emitter as its one described field.
 */
#include "level/flow/cauldron_smoke.h"

#include "engine/particles/particle_emitter.h"

void CauldronSmoke::Describe(Fields& fields) {
  fields.Value("trailSmoke", trailSmoke);
}
