#pragma once

#include <string>

#include "foundation/screens/ui_popup.h"

/// Shows the ingredient that a building has yielded.
class UI_BuildingProcessReward : public UI_Popup {
 public:
  static void Show(const std::string& ingrName);

  void Describe(Fields& fields) override;
  void Claim() { Close(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> ingredientPivot;
  /// Has a badge for each rarity.
  Ref<SceneObject> rarity;

  std::string unlockedIngredient;
  Ref<SceneObject> currenRewardIngredient;
};
