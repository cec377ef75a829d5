#include "foundation/save/player_data.h"
#include "level/content/mesh_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/wand.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/shelf.h"

namespace {

constexpr int kSavings = 1000;

/// Leaves the bought ingredient on the shelf, and gives its price.
int BuyOffTheShelf(Player& player, const std::string& name) {
  const Ref<IngredientBase> wares = FindOnShelf(name);
  player.Expect(wares && !wares->IsUnlocked(), name + " to be for sale");
  BringIntoView(player, wares->Owner());
  player.Shot("for-sale");
  UnlockOnShelf(player, wares);
  player.Wait(0.15);
  player.Shot("bought");
  return wares->crystalPurchasePrice;
}

void Shop(Player& player) {
  WaitForMainMenu(player);
  StartLevel(player);
  const int price = BuyOffTheShelf(player, "DragonEgg");
  // A lily pad takes a video; and the recipe has room for a third feature, which is declined.
  const std::vector<std::string> recipe = {"LilyPad", "MintLeaf", "Feather", "Persimmon"};
  const int id = Brew(player, {.ingredients = recipe, .wand = "CrystalWand", .shot = "brew"});
  player.Wait(2.5);
  player.Shot("game-over");

  player.Expect(PlayerData::GetSavedBrewlet(id)->ingredients == recipe, "a Brewlet of what was put in");
  const int spent = price + MeshAssets::GetWand("CrystalWand")->crystalPrice;
  player.Expect(PlayerData::ManaCrystals() == kSavings - spent + 10, "each purchase to be paid for once");
}

}  // namespace

/// A later level and a full purse: scrolling, buying, a video, and both answers to "add more?".
void PlayShopping(Journey& journey) {
  journey.PrepareSave([] {
    PlayerData::SetManaCrystals(kSavings);
    PlayerData::SetSelectedLevelIdx(7);
    PlayerData::SetCauldronLevel(1);
  });
  journey.Launch(Shop);
}
