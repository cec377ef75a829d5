// The meadow from its first shrub to its portal, over several launches; then the snow world, and back.

#include "engine/core/lists.h"
#include "foundation/save/player_data.h"
#include "garden/agents/garden_super_creature.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_cauldron.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_flowerbed.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/poi/hidden_building.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "support/saved_brewlets.h"

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr int kBrewlets = 8;

/// Waits for a point of a kind to pass a test, and gives it.
template <class Kind, class Test>
Ref<Kind> Await(Player& player, const std::string& what, Test test, double patience = 5 * kMinute) {
  // The test runs again once the wait is over, so what is given is the first point that passes at
  // that moment. A test should therefore go on holding for a while after it first passes.
  WaitInGarden(
      player, what, [&] { return static_cast<bool>(FirstPoint<Kind>(test)); }, patience);
  return FirstPoint<Kind>(test);
}

void ShotOf(Player& player, Ref<GardenPOI> point, const std::string& name) {
  LookAt(player, point->CenterPosition());
  player.Shot(name);
}

// Leaves the zoom at 18, whatever it was before.
void ShotOfWorld(Player& player, const std::string& name) {
  ZoomTo(player, 40);
  LookAt(player, CenterOfCell({4, 5}) + kRight);
  player.Shot(name);
  ZoomTo(player, 18);
}

void HandleBrewlets(Player& player) {
  const double start = player.SecondsPlayed();
  // Counted before a Brewlet is taken off the bar, to compare with once it has been put back.
  const int waiting = BrewletsOnBar();
  Ref<GardenBrewlet> brewlet = PlaceBrewlet(player, {1, 1});
  WaitInGarden(player, "work to begin", [&] { return brewlet->State() == BrewletState::ExecutingPOI; });
  player.Wait(2);
  player.Shot("first-job");
  // Counts on a save without wood: any held beforehand would end this wait at once.
  WaitInGarden(player, "the first reward", [] { return PlayerData::Wood() > 0; });
  // The half minute runs from before the Brewlet was placed, so it includes the placing, the walk
  // and the pause for the picture.
  player.Expect(player.SecondsPlayed() - start < 30, "the first reward within half a minute");
  player.Wait(0.3);
  player.Shot("first-reward");

  // This cell and the one below are fixed places in the meadow's layout. The tests compare points,
  // not kinds, so moving the rock or the grass means changing the cells here.
  const Ref<GardenPOI> rock = Garden().GetGardenPOI({3, 0});
  TapPoint(player, rock);
  player.Expect(brewlet->CurrentPOI() == rock, "a tap to send the Brewlet to a rock");
  const Ref<GardenPOI> grass = Garden().GetGardenPOI({3, 1});
  CarryBrewlet(player, brewlet, grass->Cell());
  // Dropping it on another cell must replace the job that the tap has just given it.
  player.Expect(brewlet->CurrentPOI() == grass, "a Brewlet to work where it is dropped");
  ReturnToBar(player, brewlet);
  player.Expect(BrewletsOnBar() == waiting, "the Brewlet back on the bar");
}

void OpenFirstChest(Player& player) {
  const auto chest =
      Await<GardenBuriedTreasure>(player, "a chest", [](auto& it) { return it.data.isReadyForClaiming; });
  ShotOf(player, chest, "chest");
  // Read before the tap, because opening the chest takes an ingredient out of the table. With 12
  // left before, 11 must be left after.
  const int left = PlayerData::LootTableIngredientCountRemaining();
  TapPoint(player, chest);
  player.Wait(0.35);
  player.Shot("chest-opening");
  player.Wait(1);
  player.Shot("chest-reward");
  player.Expect(PlayerData::LootTableIngredientCountRemaining() == left - 1, "an ingredient from the chest");
  ClearTheWay(player);
}

void HatchSuperCreature(Player& player) {
  // An egg about to run out is passed over: the camera has to turn to it and the picture be taken
  // before the tap.
  const auto egg =
      Await<GardenSuperCreatureEgg>(player, "an egg", [](auto& it) { return it.data.TimeRemaining() > 15; });
  ShotOf(player, egg, "egg");
  TapPoint(player, egg);
  WatchVideo(player);
  // If the video hatched nothing, at() throws here, and the steps below never work on a missing
  // creature.
  const Ref<GardenSuperCreature> creature = Garden().superCreatures.at(0);
  const auto shrubs = [] { return Count(PointsOf<GardenShrub>([](auto&) { return true; })); };
  const auto isAttacking = [&] {
    return creature->data.state == GardenSuperCreature::CreatureState::Attacking;
  };
  player.WaitUntil("the super creature to attack", isAttacking);
  // Counted once the attack has begun but before the bite lands, so that shrubs which went earlier
  // are not put down to it. The second count comes at least 3.3 seconds later, after both waits.
  const int before = shrubs();
  player.Wait(2.7);
  player.Shot("super-creature");
  player.Wait(0.6);
  player.Shot("super-creature-bite");
  player.Expect(shrubs() < before, "the bite to clear shrubs");
}

void BuildFirstBuilding(Player& player) {
  // The plot is picked by its cell, so that the same building is bought on each run, whichever
  // others are for sale.
  const auto building =
      Await<GardenBuilding>(player, "a plot", [](auto& it) { return it.Cell() == Vec2Int(0, 2); });
  ShotOf(player, building, "building-for-sale");
  const auto buy = [&] { TapPoint(player, building); };
  // One tap need not be enough, so tapping goes on until the building's own data says that it is
  // purchased, for three minutes at most.
  player.KeepOn(
      "the purchase", buy, [&] { return building->data.purchased; }, 3 * kMinute);
  // The purchase alone doesn't start the work. Once a builder is at it, the same tap that bought
  // the plot leads to a video, which finishes the building at once.
  WaitInGarden(
      player, "a builder", [&] { return building->baseData->isExecuting; }, kMinute);
  ShotOf(player, building, "construction");
  TapPoint(player, building);
  WatchVideo(player);
  player.Expect(building->data.constructed, "the video to finish the building");
  // A finished building stands empty until a Brewlet has arrived in its first slot, so the picture
  // waits for that.
  WaitInGarden(
      player, "a worker", [&] { return building->data.brewletsInBuilding.at(0).isFilled; }, kMinute);
  ShotOf(player, building, "building-at-work");
}

/// Notes what is going on, for the next launch to compare with.
void NoteWork(Player& player) {
  // The wait makes sure that there is a worker to dereference below. One in the middle of a job is
  // chosen because its stamina should be lower by the next launch.
  WaitInGarden(
      player, "a job", [] { return static_cast<bool>(FirstBrewlet(BrewletState::ExecutingPOI)); }, kMinute);
  const BrewletData& worker = *FirstBrewlet(BrewletState::ExecutingPOI)->brewletData;
  player.Notes().Set("worker", worker.brewletId);
  player.Notes().Set("stamina", worker.stamina);
  // Wood and rocks are added up, so it doesn't matter which kind of job pays. Spending lowers the
  // sum, so this is noted at the end of a visit and compared at the start of the next, before the
  // journey buys anything.
  player.Notes().Set("goods", PlayerData::Wood() + PlayerData::Rocks());
}

// What the noted worker has lost since NoteWork: 80 noted and 72 now gives 8. The result is
// negative if it has gained stamina instead. The worker must still be in this garden, as it is
// dereferenced unchecked.
float StaminaSpent(Player& player) {
  const Ref<GardenBrewlet> worker = Garden().FindBrewlet(player.Notes()["worker"].AsInt());
  return player.Notes()["stamina"].AsFloat() - worker->brewletData->stamina;
}

/// How many the first visit placed: this journey's own, and any that the folder held before.
int BrewletsPlaced(Player& player) {
  return player.Notes()["placed"].AsInt();
}

void ExpectWorkWentOn(Player& player) {
  // This goes first, because StaminaSpent needs the noted worker to be in the garden.
  player.Expect(Count(Garden().brewlets) == BrewletsPlaced(player), "every Brewlet to be there still");
  player.Expect(StaminaSpent(player) > 0, "the job to have cost stamina");
  player.Expect(PlayerData::Wood() + PlayerData::Rocks() > player.Notes()["goods"].AsInt(),
                "jobs to have paid");
}

void FirstVisit(Player& player) {
  EnterGarden(player);
  // The entry just made is already in the count, so 1 stands for a first visit. The next launch
  // needs this to know whether to wait for the tour.
  player.Notes().Set("isFirstVisit", PlayerData::TimesEnteredGarden() == 1);
  player.Wait(0.6);
  player.Shot("meadow");
  HandleBrewlets(player);
  ShotOfWorld(player, "meadow-far");
  PlaceAllBrewlets(player);
  // Noted once the bar has been emptied into the garden, as later launches compare with the full
  // number.
  player.Notes().Set("placed", Count(Garden().brewlets));
  ZoomTo(player, 9);
  player.Shot("meadow-near");
  ZoomTo(player, 18);
  OpenFirstChest(player);
  BuildFirstBuilding(player);
  HatchSuperCreature(player);
  // Last, so that the notes describe the garden as the launch leaves it.
  NoteWork(player);
}

void CollectFromBuilding(Player& player) {
  // Time away has to have brought some building's work to an end, or to be about to within the
  // five minutes that Await allows.
  const auto building =
      Await<GardenBuilding>(player, "work to be done", [](auto& it) { return it.HasSlotToClaim(); });
  ShotOf(player, building, "building-collect");
  TapPoint(player, building);
  player.Wait(0.6);
  player.Shot("building-paid");
  // Being paid puts the slot on a delay, which keeps the same work from being collected twice in a
  // row.
  player.Expect(building->data.brewletsInBuilding.at(0).IsDelayed(), "the slot to cool down");
  ClearTheWay(player);
}

void GrowManaTree(Player& player) {
  const auto tree = Await<GardenManaTree>(player, "the mana tree", [](auto&) { return true; });
  ShotOf(player, tree, "mana-tree");
  // The first tap gathers crystals, so they are counted before it.
  const int crystals = PlayerData::ManaCrystals();
  TapPoint(player, tree);
  player.Wait(0.5);
  player.Shot("mana-harvest");
  player.Expect(PlayerData::ManaCrystals() > crystals, "crystals from the tree");
  // Once the crystals are gathered, tapping the same tree makes it grow. The tapping is repeated
  // until the level leaves 0, where the tree is expected to start.
  player.KeepOn(
      "a taller tree", [&] { TapPoint(player, tree); }, [&] { return tree->data.treeLevel > 0; }, kMinute);
  player.Wait(2);
  ShotOf(player, tree, "mana-tree-grown");
  // The grown tree has been harvested, so it must go through its ripening again before the last
  // picture.
  WaitInGarden(
      player, "the tree to ripen",
      [&] { return tree->data.state == GardenManaTree::ManaTreeState::ReadyToClaim; }, 3 * kMinute);
  player.Wait(1);
  ShotOf(player, tree, "mana-tree-ripe");
}

void MinutesLater(Player& player) {
  EnterGarden(player);
  ExpectWorkWentOn(player);
  // The tour is for a player's second visit, which this is unless the folder held visits before.
  if (player.Notes()["isFirstVisit"].AsBool()) {
    player.WaitUntil("the tour of the portal", [] { return IsShown("Objective/Card"); });
    player.Wait(1);
    player.Shot("portal-tour");
    player.Wait(1.5);
  }
  CollectFromBuilding(player);
  GrowManaTree(player);
  ShotOf(player,
         Await<GardenFlowerbed>(player, "gardening", [](auto& it) { return it.baseData->isExecuting; }),
         "flowerbed");

  TapGardenButton(player, "Boost");
  WatchVideo(player);
  player.Expect(GardenController::IncreasedWorkSpeed(), "the boost");
  player.Wait(1.5);
  player.Shot("boost");
  // Play goes on under the boost before the notes are taken, so they include what these two
  // minutes earned and cost.
  TendGardenFor(player, 2 * kMinute);
  NoteWork(player);
}

void HoursLater(Player& player) {
  EnterGarden(player);
  ExpectWorkWentOn(player);
  // Both flags are needed: a chest may be ready without being one that asks for a video, and the
  // other way round.
  const auto isVideoChest = [](auto& it) { return it.data.isRV && it.data.isReadyForClaiming; };
  TendGarden(
      player, "a video chest",
      [&] { return static_cast<bool>(FirstPoint<GardenBuriedTreasure>(isVideoChest)); }, 20 * kMinute);
  // The chest is looked up afresh for each use, so it has to stay ready while the camera turns to
  // it.
  ShotOf(player, FirstPoint<GardenBuriedTreasure>(isVideoChest), "video-chest");
  TapPoint(player, FirstPoint<GardenBuriedTreasure>(isVideoChest));
  WatchVideo(player);
  player.Wait(1.5);
  player.Shot("wand-reward");
  player.Expect(PlayerData::IsWandUnlocked("BlossomWand"), "a wand from the video chest");
  // The reward is left by way of the main menu, so the garden has to be entered again before
  // NoteWork can find anyone at work.
  player.TapControl("ChestReward/MainMenu");
  EnterGarden(player);
  NoteWork(player);
}

void ClockSetBack(Player& player) {
  EnterGarden(player);
  // The seconds in the main menu count as time away.
  player.Expect(StaminaSpent(player) >= 0 && StaminaSpent(player) < 10, "the lost day not to count");
}

void MineGemByVideo(Player& player) {
  const auto isMined = [](auto& it) { return it.baseData->isExecuting; };
  TendGarden(
      player, "mining", [&] { return static_cast<bool>(FirstPoint<GardenGemRock>(isMined)); }, 30 * kMinute);
  const Ref<GardenGemRock> rock = FirstPoint<GardenGemRock>(isMined);
  ShotOf(player, rock, "gem-rock");
  TapPoint(player, rock);
  WatchVideo(player);
  // The Ref was set when the rock was tapped and is never assigned again, so it can test false
  // only because the rock itself is gone. Both halves count: the rock is used up, and its gem has
  // reached the portal.
  player.Expect(!rock && !Garden().portalPOI->data.collectedGems.empty(), "the video to bring the gem");
}

// Takes the portal through its stages in the order that the game allows: reachable, repaired,
// supplied with gems, open. The same Ref serves throughout, so the portal must remain one object
// as it changes.
void OpenPortal(Player& player) {
  const Ref<GardenPortal> portal = Garden().portalPOI;
  TendGarden(
      player, "a way to the portal", [&] { return portal->data.isAccessible; }, 30 * kMinute);
  ShotOf(player, portal, "portal-broken");
  TendGarden(
      player, "the repair", [&] { return portal->data.purchased; }, 10 * kMinute);
  ShotOf(player, portal, "portal-repaired");
  // One gem comes by video, to try that way too; ordinary tending brings the rest.
  MineGemByVideo(player);
  TendGarden(player, "the three gems", IsPortalOpen, 30 * kMinute);
  player.Wait(2);
  ShotOf(player, portal, "portal-open");
  player.Say("the portal is open");
}

/// No Brewlet goes there by itself.
void SendToHammock(Player& player) {
  // Found by what it does, not by its cell. The caller has waited for all five buildings first, so
  // there is one to find.
  const auto hammock = FirstPoint<GardenBuilding>([](auto& it) { return it.data.isStaminaRegen; });
  player.Expect(hammock->HasEmptyBrewletSlot(), "the hammock to be free");
  const auto send = [&] { TapPoint(player, hammock); };
  // A slot stops being empty as soon as a Brewlet is on its way, and is filled when that Brewlet
  // arrives. Hence the two waits, the first for the sending and the second for the walk.
  player.KeepOn(
      "a Brewlet to be sent", send, [&] { return !hammock->HasEmptyBrewletSlot(); }, 3 * kMinute);
  WaitInGarden(
      player, "a sleeper", [&] { return hammock->data.brewletsInBuilding.at(0).isFilled; }, kMinute);
  player.Wait(1);
  ShotOf(player, hammock, "hammock");
}

void DaysLater(Player& player) {
  EnterGarden(player);
  OpenPortal(player);
  TendGarden(
      player, "the meadow's buildings", [] { return CountFinishedBuildings() == 5; }, 20 * kMinute);
  SendToHammock(player);
  ShotOfWorld(player, "meadow-built");

  CrossPortal(player);
  player.Expect(Garden().brewlets.empty() && BrewletsOnBar() == 0, "no Brewlets in the snow before a merge");
  TapPoint(player, FirstPoint<GardenCauldron>());
  Brew(player);
  PassGameOver(player);
  WaitForGarden(player);
  // The id is kept, because the search in the other world goes by id.
  const int snowed = PlaceBrewlet(player, {1, 1})->brewletData->brewletId;
  SwitchWorld(player);
  player.Expect(CountFinishedBuildings() == 5 && IsPortalOpen(), "the meadow as it was left");
  PlaceAllBrewlets(player);
  // Three went into the merge, so of 8 placed on the first visit 5 must be back. The Brewlet that
  // came of the merge was put to work in the snow, and must not turn up here as well.
  player.Expect(Count(Garden().brewlets) == BrewletsPlaced(player) - 3 && !Garden().FindBrewlet(snowed),
                "the others to be free");
}

}  // namespace

// The launches build on one another's save and notes, so none can be moved or left out alone. The
// clock goes forward by 5 minutes and 3 hours, back by a day, then forward by 4, which puts the
// last visit about 3 days after the latest time that the game has seen.
void PlayGarden(Journey& journey) {
  journey.PrepareSave([] {
    PlayerData::SetSelectedLevelIdx(1);
    SaveAssortedBrewlets(kBrewlets);
  });
  journey.Launch(FirstVisit);
  journey.LetTimePass(5 * kMinute);
  journey.Launch(MinutesLater);
  journey.LetTimePass(3 * kHour);
  journey.Launch(HoursLater);
  journey.LetTimePass(-kDay);
  journey.Launch(ClockSetBack);
  journey.LetTimePass(4 * kDay);
  journey.Launch(DaysLater);
}
