// Three Brewlets become one in the snow world's cauldron. It then builds that world, and opens its portal.

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_cauldron.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "support/saved_brewlets.h"

namespace {

constexpr int kBrewlets = 6;
constexpr double kHour = 3600;

// Runs in the snow world, where the prepared save starts. Brew is given no ingredients here, as
// the cauldron works on Brewlets instead.
void Merge(Player& player) {
  EnterGarden(player);
  player.Wait(0.6);
  player.Shot("snow");
  player.Expect(BrewletsOnBar() == 0, "the bar to be hidden until the first merge");
  const auto brewlets = [] { return Count(PlayerData::GetSavedBrewlets()->brewlets); };
  // Counted before the cauldron is tapped. Three go in and one comes out, so 6 saved Brewlets
  // become 4, which is the "before - 2" below.
  const int before = brewlets();
  TapPoint(player, FirstPoint<GardenCauldron>());
  const int id = Brew(player, {.shot = "merge"});
  player.Wait(2);
  player.Shot("merged");
  player.Expect(PlayerData::GetSavedBrewlet(id)->tier == 1, "a Brewlet of the next tier");
  player.Expect(brewlets() == before - 2, "three to have become one");
  // The save was prepared with level 1 selected. A merge ends in the same game-over screen as a
  // level, but must not count as one won.
  player.Expect(PlayerData::SelectedLevelIdx() == 1, "the levels to stay where they were");
  player.Notes().Set("merged", id);

  PassGameOver(player);
  WaitForGarden(player);
  player.Wait(4);
  PlaceAllBrewlets(player);
  player.Wait(4);
  player.Shot("snow-at-work");
}

void BuildSnowWorld(Player& player) {
  EnterGarden(player);
  // The id comes from the launch before, so finding it also shows that the merged Brewlet
  // outlasted a restart. The Ref is tested before its tier is read.
  const Ref<GardenBrewlet> merged = Garden().FindBrewlet(player.Notes()["merged"].AsInt());
  player.Expect(merged && merged->brewletData->tier == 1, "the merged Brewlet in the garden");
  ZoomTo(player, 40);
  LookAt(player, CenterOfCell({4, 5}) + kRight);
  player.Shot("snow-far");
  TendGarden(
      player, "both buildings", [] { return CountFinishedBuildings() == 2; }, kHour);
  // Here the tending may also spend on the mana tree, which it is not told to do while the
  // buildings are still to be paid for.
  TendGarden(player, "the portal to open", IsPortalOpen, kHour, {.upgradesManaTree = true});
  LookAt(player, CenterOfCell({4, 7}) + kRight);
  player.Shot("snow-built");
  ZoomTo(player, 16);
  for (const auto& building : PointsOf<GardenBuilding>([](auto&) { return true; })) {
    LookAt(player, building->CenterPosition());
    player.Shot(ToLower(EnumName(building->data.buildingType)));
  }
  CrossPortal(player);
  // The journey began in world 1, so this crossing has to wrap round to 0.
  player.Expect(PlayerData::WorldIdx() == 0, "the last portal to lead back to the meadow");
}

}  // namespace

void PlayMerge(Journey& journey) {
  journey.PrepareSave([] {
    PlayerData::SetSelectedLevelIdx(1);
    PlayerData::SetWorldIdx(1);
    // Set along with the world, so that the save looks like that of a player who came here through
    // the portal.
    PlayerData::SetHasUsedPortal(true);
    SaveAssortedBrewlets(kBrewlets);
  });
  journey.Launch(Merge);
  journey.Launch(BuildSnowWorld);
}
