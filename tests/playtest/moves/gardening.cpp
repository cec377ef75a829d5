/*
 * Keeps the garden going by doing one chore at a time. DoGardenChore empties the creature bar
 * first, then taps the point that FindChore ranks highest under the plan. TendGarden repeats this
 * until its goal holds, and TendGardenFor is the same with a clock as the goal. Nothing is
 * remembered between chores, so each round judges the garden as it then stands.
 */
#include "playtest/moves/gardening.h"

#include "engine/core/lists.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/poi/rewards.h"

namespace {

/// Free from the start, in both worlds.
const Vec2Int kStartCell(1, 1);

bool IsWorthBuying(const GardenBuilding& building) {
  const MeshAssets::BuildingMesh* record = MeshAssets::GetBuildingData(building.data.buildingType);
  return !building.data.purchased && Rewards::CanAfford(record->rockCost, record->woodCost);
}

// There is no next level once the tree is fully grown, and then nothing to afford.
bool IsWorthUpgrading(const GardenManaTree& tree) {
  const GardenManaTree::TreeLevels* next = tree.NextLevel();
  return next && Rewards::CanAfford(next->rockCost, next->woodCost);
}

// Order is preference here too: a chest, then an egg, a gem rock and a building.
Ref<GardenPOI> FindVideoOffer() {
  const auto isRunning = [](const GardenPOI& point) { return point.baseData->isExecuting; };
  for (const Ref<GardenPOI>& point : std::vector<Ref<GardenPOI>>{
           FirstPoint<GardenBuriedTreasure>([](const auto& chest) { return chest.data.isReadyForClaiming; }),
           FirstPoint<GardenSuperCreatureEgg>(
               [](const auto& egg) { return egg.Owner()->LocalScale().x > 0; }),
           FirstPoint<GardenGemRock>(isRunning), FirstPoint<GardenBuilding>(isRunning)}) {
    if (point) {
      return point;
    }
  }
  return nullptr;
}

/// The point that most deserves a tap, if any does.
Ref<GardenPOI> FindChore(const GardenPlan& plan) {
  // All the searches run before one is chosen, and the list's order alone sets the priority. A
  // free chest thus goes before an affordable portal, and videos come last.
  const std::vector<Ref<GardenPOI>> chores = {
      FirstPoint<GardenBuriedTreasure>(
          [](const auto& chest) { return chest.data.isReadyForClaiming && !chest.data.isRV; }),
      FirstPoint<GardenPortal>([](const auto& portal) {
        return portal.data.isAccessible && !portal.data.purchased && portal.CanAffordUpgrade();
      }),
      FirstPoint<GardenBuilding>(
          [](const auto& building) { return building.HasSlotToClaim() || IsWorthBuying(building); }),
      FirstPoint<GardenManaTree>([&plan](const auto& tree) {
        const bool isRipe = tree.data.state == GardenManaTree::ManaTreeState::ReadyToClaim;
        // A ripe tree is judged by harvestsManaTree alone. With that off it is left untapped, even
        // if upgrades are wanted.
        return isRipe ? plan.harvestsManaTree : plan.upgradesManaTree && IsWorthUpgrading(tree);
      }),
      plan.watchesVideos ? FindVideoOffer() : nullptr};
  const auto first =
      std::ranges::find_if(chores, [](const Ref<GardenPOI>& point) { return static_cast<bool>(point); });
  return first == chores.end() ? nullptr : *first;
}

}  // namespace

bool DoGardenChore(Player& player, const GardenPlan& plan) {
  ClearTheWay(player);
  if (BrewletsOnBar() > 0) {
    PlaceAllBrewlets(player);
    return true;
  }
  const Ref<GardenPOI> chore = FindChore(plan);
  if (!chore) {
    return false;
  }
  TapPoint(player, chore);
  player.Wait(0.3);
  ClearTheWay(player);
  // True even if the point vanished before the tap, so the caller looks again at once instead of
  // waiting.
  return true;
}

void TendGarden(Player& player, const std::string& what, const Player::Condition& goal, double patience,
                const GardenPlan& plan) {
  const auto tend = [&] {
    if (!DoGardenChore(player, plan)) {
      // With nothing to do, waits up to a second, but stops early if the goal is met.
      player.WaitAWhile(goal, 1);
    }
  };
  player.KeepOn(what, tend, goal, patience);
}

void TendGardenFor(Player& player, double seconds, const GardenPlan& plan) {
  const double end = player.SecondsPlayed() + seconds;
  // The patience outlasts the goal by two minutes, as a chore begun just before the end may run
  // over: 60 seconds of tending get 180.
  TendGarden(
      player, "time to pass", [&] { return player.SecondsPlayed() >= end; }, seconds + 120, plan);
}

void PlaceAllBrewlets(Player& player) {
  // Counts the bar again after each placement, so Brewlets that join it meanwhile are placed too.
  while (BrewletsOnBar() > 0) {
    PlaceBrewlet(player, kStartCell);
  }
}

bool IsPortalOpen() {
  return Garden().portalPOI && Garden().portalPOI->IsOpen();
}

int CountFinishedBuildings() {
  return Count(PointsOf<GardenBuilding>([](const auto& building) { return building.data.constructed; }));
}
