/*
 * Puts Brewlets into PlayerData without any brewing, either one of given ingredients or a varied
 * set.
 */
#include "support/saved_brewlets.h"

#include <array>

#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"

int SaveBrewletOf(const std::vector<std::string>& ingredients) {
  const auto brewlet = std::make_shared<SavedBrewlet>();
  brewlet->ingredients = ingredients;
  // Keeps one contribution for each ingredient, at the same index.
  for (const std::string& name : ingredients) {
    brewlet->contributions.push_back(LevelAssets::GetIngredient(name)->prizeContribution);
  }
  return PlayerData::SaveBrewlet(brewlet);
}

void SaveAssortedBrewlets(int count) {
  constexpr std::array kBodies = {"Dewberry", "Carrot", "Milk", "Corn"};
  constexpr std::array kColors = {"MintLeaf", "BerrySyrup", "Cheese", "SkyDust", "Chocolate"};
  constexpr std::array kFeatures = {"Acorn", "Feather", "Mushroom"};
  // The lists have 4, 5 and 3 names, which share no factor, so a combination returns only after
  // 60. For i = 5 it is Carrot, MintLeaf and Mushroom.
  for (int i = 0; i < count; ++i) {
    SaveBrewletOf(
        {kBodies[i % kBodies.size()], kColors[i % kColors.size()], kFeatures[i % kFeatures.size()]});
  }
  // SaveBrewletOf does not make this call itself.
  PlayerData::SaveBrewletsToDisk();
}
