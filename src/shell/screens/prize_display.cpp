#include "shell/screens/prize_display.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/yuans_ht_panel.h"

Ref<SceneObject> PrizeDisplay::ShowModel(Ref<SceneObject> original, Ref<SceneObject> pivot) {
  const Ref<SceneObject> model = Instantiate(original, pivot);
  // All of the model, however deep: a part left on its own layer would not be drawn over the screen, and a
  // loose body would fall out of the popup.
  model->SetLayerWithChildren(Layers::IndexOf("UI"));
  for (const Ref<RigidBody>& body : model->GetAllInChildren<RigidBody>(Inactive::Include)) {
    body->SetKinematic(true);
  }
  return model;
}

Ref<SceneObject> PrizeDisplay::ShowIngredient(Ref<IngredientBase> ingredient, Ref<SceneObject> pivot,
                                              Ref<SceneObject> rarity) {
  const Ref<SceneObject> model = ShowModel(ingredient->Owner(), pivot);
  // Coloured as on the shelf: a powder or a melt takes its ingredient's colour only from this call.
  model->Get<IngredientBase>()->SetColors(0);
  model->SetLocalPosition(ingredient->rewardPositoin);
  model->SetLocalEulerAngles(ingredient->rewardRotation);

  rarity->SetActive(true);
  for (int i = 0; i < rarity->ChildCount(); ++i) {
    rarity->Child(i)->SetActive(i == static_cast<int>(ingredient->prizeContribution.rarity));
  }
  return model;
}

void PrizeDisplay::ShowNativeAd(bool shown) {
  if (const Ref<ZNTOOL::YuansHTPanel> ads = ZNTOOL::YuansHTPanel::Instance()) {
    ads->SetYuans(shown, ZNTOOL::YUANSTYPE::DOWN);
  }
}
