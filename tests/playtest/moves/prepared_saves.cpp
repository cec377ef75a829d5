/*
 * Fills the player data with Brewlets made from the level's own ingredient groups. SaveBrew adds
 * one and unlocks its ingredients; PrepareWellOffPlayer adds twelve, then writes them to disk
 * once.
 */
#include "playtest/moves/prepared_saves.h"

#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"

void SaveBrew(int pick, int featureCount, int tier) {
  const std::vector<IngredientGroup>& groups = LevelAssets::Instance()->ingredientGroups;
  const auto brewlet = std::make_shared<SavedBrewlet>();
  brewlet->firstName = "Guest";
  brewlet->tier = tier;
  for (int position = 0; position < 2 + featureCount; ++position) {
    const std::vector<IngredientId>& group = groups.at(std::min(position, 2)).ingredients;
    // Positions from 2 on share the third group, 7 entries apart. Pick 3 with two features and
    // groups of 5 gives indices 3, 3, 3 and 10 % 5 = 0.
    const IngredientId& id = group[(pick + std::max(position - 2, 0) * 7) % group.size()];
    brewlet->ingredients.push_back(id.name);
    brewlet->contributions.push_back(id.Ingredient()->prizeContribution);
    PlayerData::UnlockIngredient(id.name);
  }
  PlayerData::SaveBrewlet(brewlet);
}

void PrepareWellOffPlayer() {
  constexpr int kBrewlets = 12;
  constexpr int kPlenty = 2000;
  for (int pick = 0; pick < kBrewlets; ++pick) {
    SaveBrew(pick, 1 + pick % 3, pick % 4 == 3 ? 1 : 0);
  }
  PlayerData::SaveBrewletsToDisk();
  PlayerData::SetSelectedLevelIdx(3);
  PlayerData::SetManaCrystals(kPlenty);
  PlayerData::SetRocks(kPlenty);
  PlayerData::SetWood(kPlenty);
}
