#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/station_ingredient.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"

namespace {

using Recipe = std::vector<std::string>;

/// The last level takes a body, two colours and three features: room for all six stations, with several of
/// them following one another on the same shelf.
void UnlockAllAtLastLevel() {
  for (const Ref<IngredientBase>& ingredient : LevelAssets::Instance()->ingredients) {
    PlayerData::UnlockIngredient(ingredient->Name());
  }
  PlayerData::SetSelectedLevelIdx(LevelAssets::GetAmountOfLevels() - 1);
}

/// The objects at the top of the scene that have a body or a collider.
int CountStrayBodies() {
  int strays = 0;
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    strays += root->Get<RigidBody>() || root->Get<Collider>() ? 1 : 0;
  }
  return strays;
}

void BrewRecipe(Player& player, const BrewPlan& plan) {
  WaitForMainMenu(player);
  const int strays = CountStrayBodies();
  StartLevel(player);
  const auto saved = PlayerData::GetSavedBrewlet(Brew(player, plan));
  player.Expect(saved && saved->ingredients == plan.ingredients,
                "a Brewlet of " + Join(plan.ingredients, ", "));
  PassGameOver(player);
  player.Expect(CountStrayBodies() == strays, "nothing of the stations to outlast their level");
}

void BrewAtLastLevel(Journey& journey, const BrewPlan& plan) {
  journey.PrepareSave(UnlockAllAtLastLevel);
  journey.Launch([&](Player& player) { BrewRecipe(player, plan); });
}

/// The names of the ingredients of a group that have a station.
Recipe StationIngredientsOf(const IngredientGroup& group) {
  Recipe names;
  for (const IngredientId& id : group.ingredients) {
    if (id.Ingredient().As<StationIngredient>()) {
      names.push_back(id.name);
    }
  }
  return names;
}

/// Fills the level's groups with the `round`th helping of each, starting over in a group that runs out. Empty
/// once every group has.
Recipe RecipeOfRound(int round) {
  Recipe recipe;
  bool hasNew = false;
  for (Level::IngredientGroupData& data : Level::Current()->ingredientGroups) {
    const Recipe names = StationIngredientsOf(*data.id.IngredientGroup());
    const int first = round * data.ingredientsToAddCount;
    hasNew = hasNew || first < Count(names);
    for (int i = 0; i < data.ingredientsToAddCount; ++i) {
      recipe.push_back(names[(first + i) % Count(names)]);
    }
  }
  return hasNew ? recipe : Recipe();
}

}  // namespace

void PlayStations(Journey& journey) {
  BrewAtLastLevel(
      journey,
      {.ingredients = {"Carrot", "BerrySyrup", "SkyDust", "Honeycomb", "Shell", "Parsnip"}, .shot = "neat"});
  BrewAtLastLevel(journey,
                  {.ingredients = {"DragonEgg", "Chocolate", "Cheese", "Pineapple", "Nectar", "Petals"},
                   .manner = Manner::Clumsy});
}

void PlayEveryStationIngredient(Journey& journey) {
  for (int round = 0; !journey.GetLogbook().notes.Has("done"); ++round) {
    journey.PrepareSave(UnlockAllAtLastLevel);
    journey.Launch([round](Player& player) {
      WaitForMainMenu(player);
      const Recipe recipe = RecipeOfRound(round);
      if (recipe.empty()) {
        player.Notes().Set("done", true);
      } else {
        BrewRecipe(player, {.ingredients = recipe, .shot = "every"});
      }
    });
  }
}
