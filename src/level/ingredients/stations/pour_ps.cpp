/*
 * Each hit on a liquid raises it by an equal share of the total volume and moves the bottle's
 * progress on, until the set count ends the pour.
 */
#include "level/ingredients/stations/pour_ps.h"

#include "level/ingredients/stations/pour_ingredient.h"
#include "level/liquid/liquid.h"

void PourPs::Describe(Fields& fields) {
  fields.Value("totalVolume", totalVolume);
  fields.Value("particlesToEmpty", particlesToEmpty);
}

void PourPs::OnFirstFrame() {
  pourIngredient = Owner()->GetInParent<PourIngredient>();
}

void PourPs::OnParticleHit(const ParticleHit& hit) {
  const Ref<Liquid> liquid = hit.other->GetInParent<Liquid>();
  if (isDone || !liquid) {
    return;
  }
  ++particleHits;
  if (particleHits >= particlesToEmpty) {
    pourIngredient->IsDonePouring();
    isDone = true;
  }
  // The last hit still adds its share: 100 hits of 0.4 / 100 make 0.4.
  const auto needed = static_cast<float>(particlesToEmpty);
  liquid->AddVolume(totalVolume / needed);
  pourIngredient->UpdateProgressUI(static_cast<float>(particleHits) / needed);
}
