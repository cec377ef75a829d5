/*
 * Shows or hides the gems of one tree model and plays its harvest effect; GardenManaTree decides
 * when, and the model keeps no state of its own.
 */
#include "garden/buildings/tree_object.h"

#include "engine/assets/fields.h"
#include "engine/particles/particle_emitter.h"
#include "garden/poi/rewards.h"

void TreeObject::Describe(Fields& fields) {
  fields.Value("collectFX", collectFX);
  fields.Value("gems", gems);
}

void TreeObject::Collect(int amount) {
  SetEmpty();
  Rewards::Float(Rewards::CrystalText(amount), Owner()->Position(), false);
  collectFX->Play();
}

void TreeObject::ShowGems(bool shown) {
  for (const Ref<SceneObject>& gem : gems) {
    gem->SetActive(shown);
  }
}
