/*
 * Builds a rich save through PlayerData and GardenStore, then launches the game once on it.
 * WriteLateSave unlocks the ingredients, selects the last level, places Brewlets in garden 0 and
 * saves six more that stand nowhere. SaveBrew chooses ingredients by a running number and not by
 * chance, so a given count asks for the same combinations on each run.
 */
#include "late_save.h"

#include "engine/core/lists.h"
#include "foundation/save/player_data.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/garden_store.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "playtest/bot/journey.h"
#include "playtest/moves/garden_gestures.h"

namespace {

/// They wait in the creature bar.
constexpr int kUnplacedBrewlets = 6;
constexpr float kFullStamina = 100;

/// Of the `pick`th body and colour, and three features.
std::shared_ptr<SavedBrewlet> SaveBrew(int pick) {
  constexpr int kIngredients = 5;
  constexpr int kFeatureGroup = 2;
  constexpr int kFeatureStride = 7;
  const auto brewlet = std::make_shared<SavedBrewlet>();
  brewlet->firstName = "Guest";
  for (int position = 0; position < kIngredients; ++position) {
    // Positions 0 and 1 take groups 0 and 1; positions 2, 3 and 4 are held at group 2, which gives
    // the three features.
    const std::vector<IngredientId>& group =
        LevelAssets::Instance()->ingredientGroups.at(std::min(position, kFeatureGroup)).ingredients;
    // The stride spreads the features: pick 0 in a group of 10 takes entries 14, 21 and 28 modulo
    // 10, which are 4, 1 and 8.
    const IngredientId& id = group[(pick + position * kFeatureStride) % group.size()];
    brewlet->ingredients.push_back(id.name);
    brewlet->contributions.push_back(id.Ingredient()->prizeContribution);
  }
  // Read back under its id, because PlaceBrewlets needs fields that are not set here, such as
  // brewletId and name.
  return PlayerData::GetSavedBrewlet(PlayerData::SaveBrewlet(brewlet));
}

void PlaceBrewlets(int count) {
  GardenGrid grid = GardenStore::Layout(0).value();
  std::vector<Vec2Int> clearing = CellsOf({0, 0}, grid.GridMax());
  std::erase_if(clearing, [&grid](Vec2Int cell) { return grid.GetCell(cell)->cellType != CellType::Empty; });
  for (int pick = 0; pick < count; ++pick) {
    const std::shared_ptr<SavedBrewlet> saved = SaveBrew(pick);
    grid.brewlets.push_back(
        std::make_shared<BrewletData>(BrewletData{.brewletId = saved->brewletId,
                                                  .firstName = saved->firstName,
                                                  .name = saved->name,
                                                  .rarity = saved->GetContributionRarity(),
                                                  .position = clearing[pick % Count(clearing)],
                                                  .stamina = kFullStamina}));
  }
  GardenStore::SetEntry(0, grid.ToJson());
  // Otherwise the second visit starts with a tour of the portal.
  PlayerData::SetHasFocusedPortal(0, true);
}

void WriteLateSave(int placedBrewlets) {
  for (const Ref<IngredientBase>& ingredient : LevelAssets::Instance()->ingredients) {
    PlayerData::UnlockIngredient(ingredient->Name());
  }
  PlayerData::SetSelectedLevelIdx(LevelAssets::GetAmountOfLevels() - 1);
  PlaceBrewlets(placedBrewlets);
  for (int pick = 0; pick < kUnplacedBrewlets; ++pick) {
    // Picks go on where the placed ones ended: 20 to 25 after 20 placed.
    SaveBrew(placedBrewlets + pick);
  }
  PlayerData::SaveBrewletsToDisk();
}

}  // namespace

void PrepareLateSave(Journey& journey, int placedBrewlets) {
  journey.PrepareSave([placedBrewlets] { WriteLateSave(placedBrewlets); });
  // A Brewlet that was really brewed has an icon file. The creature bar makes those that are missing.
  journey.Launch(EnterGarden);
}
