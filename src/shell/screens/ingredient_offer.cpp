/*
 * Shows an ingredient's icon and price and sells it once for mana crystals. The button is enabled
 * only while the ingredient is locked and affordable, and both are checked again on the click.
 */
#include "shell/screens/ingredient_offer.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"

namespace {

bool CanBuy(const std::string& name, int price) {
  return !PlayerData::IsIngredientUnlocked(name) && PlayerData::ManaCrystals() >= price;
}

}  // namespace

void IngredientOffer::Describe(Fields& fields) {
  fields.Value("image", image);
  fields.Value("text", text);
  fields.Value("btn", btn);
  fields.Value("ingredientName", ingredientName);
}

void IngredientOffer::Setup(const std::string& name, Action onBought) {
  if (!name.empty()) {
    ingredientName = name;
  }
  const Ref<IngredientBase> ingredient = LevelAssets::GetIngredient(ingredientName);
  const int price = ingredient->crystalPurchasePrice;
  image->SetSprite(ingredient->icon);
  text->SetText(ToText(price) + " <<sprite=0>");
  btn->SetInteractable(CanBuy(ingredientName, price));
  // Without this, a second Setup would leave the earlier offer's purchase on the button as well.
  btn->ClearClickListeners();
  btn->clicked.Add([button = btn, sold = ingredientName, price, onBought] {
    // The crystals may have been spent, or the ingredient won, since the offer was set up.
    const bool canBuy = CanBuy(sold, price);
    // Switched off whether or not the sale goes through. CanBuy is asked before the unlock, since
    // it is false for an unlocked ingredient.
    button->SetInteractable(false);
    if (canBuy) {
      PlayerData::UnlockIngredient(sold);
      PlayerData::SetManaCrystals(PlayerData::ManaCrystals() - price);
      CallIfSet(onBought);
    }
  });
}
