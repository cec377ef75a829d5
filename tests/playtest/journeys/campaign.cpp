// The whole game from an empty save, as a keen player who watches no video: every level with a visit to
// the garden after it, the portal, a merge, and all seven buildings. It also judges the pace.

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "garden/buildings/garden_cauldron.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"

namespace {

constexpr int kLevels = 15;
constexpr int kBrewsWithSomethingNew = 10;
constexpr double kMinute = 60;
constexpr double kVisitSeconds = 90;
constexpr double kFirstRewardSeconds = 30;
constexpr double kEarliestPortal = 30 * kMinute;
constexpr double kLatestPortal = 60 * kMinute;
constexpr int kMeadowBuildings = 5;
constexpr int kSnowBuildings = 2;

bool IsUntried(const IngredientBase& ingredient) {
  return !Contains(PlayerData::UsedIngredients(), ingredient.Name());
}

/// The first thing on the level's shelves that the player can afford, unless there is something new to
/// try without it.
Ref<IngredientBase> ChoosePurchase() {
  // Every group is looked at even after a purchase is found, because an untried unlocked
  // ingredient further on still cancels it.
  Ref<IngredientBase> purchase;
  for (Level::IngredientGroupData& group : Level::Current()->ingredientGroups) {
    for (const Ref<IngredientBase>& ingredient : group.Ingredients()) {
      if (ingredient->IsUnlocked() && IsUntried(*ingredient)) {
        return nullptr;
      }
      const bool isForSale = !ingredient->IsUnlocked() && ingredient->isPurchasable;
      // Testing `!purchase` keeps the first affordable one in shelf order, not the cheapest or the
      // dearest.
      if (!purchase && isForSale && ingredient->crystalPurchasePrice <= PlayerData::ManaCrystals()) {
        purchase = ingredient;
      }
    }
  }
  return purchase;
}

/// Up to the group's count: what is new, and then old favourites at random.
std::vector<std::string> ChooseFromGroup(Player& player, Level::IngredientGroupData& group,
                                         Ref<IngredientBase> purchase) {
  // An untried purchase lands in `chosen` although it is still locked. ChoosePurchase returns one
  // only when no unlocked ingredient is untried, so it is then the sole novelty and the cut at the
  // end spares it, given a count of at least 1.
  std::vector<std::string> chosen;
  std::vector<std::string> favourites;
  for (const Ref<IngredientBase>& ingredient : group.Ingredients()) {
    if (ingredient->IsUnlocked() || ingredient == purchase) {
      (IsUntried(*ingredient) ? chosen : favourites).push_back(ingredient->Name());
    }
  }
  // With a count of 3, one novelty and four favourites, this draws two favourites. Removing each
  // one drawn keeps the picks distinct. The group must offer enough candidates, since at() throws
  // on an empty list.
  while (Count(chosen) < group.ingredientsToAddCount) {
    chosen.push_back(favourites.at(player.Chance().Int(0, Count(favourites))));
    RemoveFirst(favourites, chosen.back());
  }
  // Has an effect only when there are more novelties than places; those later in the group are
  // left for another brew.
  chosen.resize(group.ingredientsToAddCount);
  return chosen;
}

// The purchase is settled once for all groups, so a recipe holds at most one locked ingredient.
// Names follow the order of the groups, which matters because BrewLevel compares the saved list
// with this one element by element.
std::vector<std::string> ChooseRecipe(Player& player) {
  std::vector<std::string> recipe;
  const Ref<IngredientBase> purchase = ChoosePurchase();
  for (Level::IngredientGroupData& group : Level::Current()->ingredientGroups) {
    const std::vector<std::string> chosen = ChooseFromGroup(player, group, purchase);
    recipe.insert(recipe.end(), chosen.begin(), chosen.end());
  }
  return recipe;
}

// Starts from the main menu and ends in the garden, so whoever calls it for another level must
// leave the garden first.
void BrewLevel(Player& player, int levelIdx) {
  WaitForMainMenu(player);
  player.Expect(PlayerData::SelectedLevelIdx() == levelIdx, Format("level {0} to be next", levelIdx + 1));

  const std::vector<std::string> recipe = ChooseRecipe(player);
  // Taken before the brew, which is expected to add to the used ingredients; the difference
  // afterwards is the number of novelties.
  const size_t tried = PlayerData::UsedIngredients().size();
  StartLevel(player);
  const int id = Brew(player, {.ingredients = recipe});
  player.Expect(PlayerData::GetSavedBrewlet(id)->ingredients == recipe, "a Brewlet of " + Join(recipe, ", "));
  const size_t novelties = PlayerData::UsedIngredients().size() - tried;
  // Indices 0 to 9, the first ten levels, must each bring something new; from index 10 on, a brew
  // of old favourites passes.
  player.Expect(novelties > 0 || levelIdx >= kBrewsWithSomethingNew, "something new to try in an early brew");
  player.Say(Format("level {0}: {1} ({2} new)", levelIdx + 1, Join(recipe, ", "), novelties));
  player.Wait(2);
  player.Shot(Format("level-{0}", levelIdx + 1));
  PassGameOver(player);
  WaitForGarden(player);
}

void AwaitFirstReward(Player& player) {
  const double arrival = player.SecondsPlayed();
  // Either material will do, and the test is of the total held, so it relies on the player having
  // had none before.
  const auto isRewarded = [] { return PlayerData::Wood() + PlayerData::Rocks() > 0; };
  TendGarden(player, "a first reward within half a minute", isRewarded, kFirstRewardSeconds);
  player.Say(Format("the first reward, {0} s into the garden", ToFixed(player.SecondsPlayed() - arrival, 0)));
}

/// Notes when the portal is first seen open, which may be before the last level.
bool NotePortal(Player& player) {
  // The note is written once and outlives the launch, so an opening seen in the first launch is
  // not overwritten in the second.
  if (IsPortalOpen() && !player.Notes().Has("portal")) {
    player.Notes().Set("portal", player.SecondsPlayed());
    player.Say("the portal is open");
  }
  return IsPortalOpen();
}

// `end` is exclusive. The portal is checked once per level, after the visit, so the time noted can
// trail the real opening by up to a brew and a visit.
void PlayLevels(Player& player, int first, int end) {
  for (int levelIdx = first; levelIdx < end; ++levelIdx) {
    BrewLevel(player, levelIdx);
    if (levelIdx == 0) {
      AwaitFirstReward(player);
    }
    TendGardenFor(player, kVisitSeconds);
    NotePortal(player);
    player.Shot(Format("garden-{0}", levelIdx + 1));
    // After the last level of the range the player stays in the garden, where OpenPortal carries
    // on.
    if (levelIdx + 1 < end) {
      LeaveGarden(player);
    }
  }
}

void BuildAll(Player& player, int count, const std::string& world) {
  // The condition is equality, so a count that went past `count` would not end the wait. The
  // patience is 3600 seconds of play.
  TendGarden(
      player, "the buildings of the " + world, [count] { return CountFinishedBuildings() == count; },
      60 * kMinute);
  player.Say(Format("all {0} buildings of the {1} stand", count, world));
  ZoomTo(player, 40);
  LookAt(player, CenterOfCell({4, 6}) + kRight);
  player.Shot(world + "-built");
  ZoomTo(player, 18);
}

// If the portal is already open, the condition holds at once and the earlier note is the one
// judged.
void OpenPortal(Player& player) {
  TendGarden(
      player, "the portal to open", [&] { return NotePortal(player); }, kLatestPortal);
  // The note surely exists here, because NotePortal writes it before it first returns true.
  const double opened = player.Notes()["portal"].AsDouble();
  // The bounds are 1800 and 3600 seconds of play. The wait above allows 3600 seconds from its own
  // start, so it can succeed too late, and this is what catches that.
  player.Expect(opened >= kEarliestPortal && opened <= kLatestPortal, "the portal to take 30 to 60 minutes");
}

// Needs the garden on show with a cauldron in it, and returns there, so that building can go on.
void Merge(Player& player) {
  TapPoint(player, FirstPoint<GardenCauldron>());
  const int id = Brew(player);
  player.Expect(PlayerData::GetSavedBrewlet(id)->tier == 1, "a merged Brewlet");
  player.Say("three Brewlets are merged");
  player.Wait(2);
  player.Shot("merged");
  PassGameOver(player);
  WaitForGarden(player);
}

}  // namespace

void PlayCampaign(Journey& journey) {
  constexpr int kFirstEvening = 6;
  // The whole game from a new player's start, whatever the folder held.
  journey.WipeSave();
  // Levels 0 to 5 are played in this launch and 6 to 14 in the next, which goes on from what the
  // first one saved.
  journey.Launch([](Player& player) { PlayLevels(player, 0, kFirstEvening); });
  journey.Launch([](Player& player) {
    PlayLevels(player, kFirstEvening, kLevels);
    // Cauldron levels count from 0, so 2 is the third.
    player.Expect(PlayerData::CauldronLevel() == 2, "the third cauldron");
    OpenPortal(player);
    BuildAll(player, kMeadowBuildings, "meadow");
    CrossPortal(player);
    Merge(player);
    // The same count of finished buildings now has to equal 2, after it equalled 5 in the meadow,
    // so this must come after the crossing.
    BuildAll(player, kSnowBuildings, "snow");
    player.Say(Format("{0} ingredients won or bought", PlayerData::UnlockedIngredients().size()));
  });
}
