/*
 * Puts a small, idling model of a saved Brewlet on the ingredient; dragging and dropping come from
 * the base class.
 */
#include "level/ingredients/brewlet_ingredient.h"

#include "engine/animation/animator.h"
#include "level/creature/prize_body.h"

void BrewletIngredient::SetBrewletIdx(int v) {
  CarriedIngredient::SetBrewletIdx(v);
  if (const auto saved = PlayerData::GetSavedBrewlet(v)) {
    LoadData(*saved);
  }
}

void BrewletIngredient::LoadData(const PlayerData::SavedBrewlet& savedData) {
  prizeBody = PrizeBody::Build(savedData.contributions, savedData.tier, Owner());
  if (!prizeBody) {
    return;
  }
  // The pose is local to the parent, so the model keeps its place while the ingredient is carried.
  const Ref<SceneObject> model = prizeBody->Owner();
  model->SetLocalPosition({0, 1, -2});
  model->SetLocalScale(Vec3(0.35f));
  model->SetLocalEulerAngles({90, 0, 0});
  prizeBody->anim->Play("Idle");
}
