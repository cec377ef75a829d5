/*
 * Opens a popup for one ingredient by name. Show stores the name in the popup before opening it,
 * because OnEnable looks the ingredient up by that name; OnDisable removes what OnEnable put up.
 */
#include "garden/screens/ui_building_process_reward.h"

#include "foundation/common/editor_actions.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "publisher/glue/tj.h"
#include "shell/screens/prize_display.h"

void UI_BuildingProcessReward::Show(const std::string& ingrName) {
  CanvasController::GetPopup<UI_BuildingProcessReward>()->unlockedIngredient = ingrName;
  CanvasController::Open(CanvasController::Popups::BuildingProcessReward);
}

void UI_BuildingProcessReward::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("ingredientPivot", ingredientPivot);
  fields.Value("rarity", rarity);
  fields.Message("Claim", &UI_BuildingProcessReward::Claim);
}

void UI_BuildingProcessReward::OnEnable() {
  PrizeDisplay::ShowNativeAd(true);
  UI_Popup::OnEnable();
  // A name without an ingredient still opens the popup, but with nothing shown or reported.
  if (const Ref<IngredientBase> ingredient = LevelAssets::GetIngredient(unlockedIngredient)) {
    TJ::Self_Explore_Ingredients(ingredient->IconName());
    currenRewardIngredient = PrizeDisplay::ShowIngredient(ingredient, ingredientPivot, rarity);
  }
}

void UI_BuildingProcessReward::OnDisable() {
  // The popup is used again, so a picture left here would stand beside the next one.
  EditorActions::DestroyImmidiate(currenRewardIngredient);
  PrizeDisplay::ShowNativeAd(false);
}
