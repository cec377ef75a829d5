/*
 * Acts at random in the garden and checks that its Brewlets do what their states claim. Potter
 * draws one action from a weighted list, and the actions take their choices from the player's
 * chance. HurryUntil works toward a goal instead, doing chores and moving the device's clock on
 * when none is left. ExpectGardenAlive plays a few moments and compares positions between looks.
 */
#include "playtest/moves/pottering.h"

#include "engine/core/text.h"
#include "garden/buildings/garden_building.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/playing_on.h"
#include "support/pick.h"

namespace {

Vec2Int AnyCell(Player& player) {
  const int x = player.Chance().Int(0, Garden().grid.width);
  return {x, player.Chance().Int(0, Garden().grid.height)};
}

// With no matching point it does nothing, and the step still counts as done. The tap goes to the
// point's owner. The test is a plain function pointer, so the lambdas passed here cannot capture.
void TapAnyOf(Player& player, bool (*test)(const GardenPOI&)) {
  if (const auto points = PointsOf<GardenPOI>(test); !points.empty()) {
    TapPoint(player, Pick(player.Chance(), points)->OwnerPOI());
  }
}

void DoChore(Player& player) {
  DoGardenChore(player, {.watchesVideos = player.Chance().Value() < 0.5f, .upgradesManaTree = true});
}

void TapAnyPoint(Player& player) {
  TapAnyOf(player, [](const GardenPOI& point) { return point.baseData->cellType != CellType::MultiCell; });
}

void TapLandmark(Player& player) {
  TapAnyOf(player, [](const GardenPOI& point) {
    const CellType type = point.baseData->cellType;
    // Relies on the order of CellType: everything from Building upward counts, so the place of a
    // new enumerator decides whether it is a landmark.
    return type >= CellType::Building && type != CellType::MultiCell;
  });
}

void UseCauldronOrPortal(Player& player) {
  TapAnyOf(player, [](const GardenPOI& point) {
    return point.baseData->cellType == CellType::Cauldron || point.baseData->cellType == CellType::Portal;
  });
  player.Wait(1);
}

void MoveBrewlet(Player& player) {
  if (Garden().brewlets.empty()) {
    return;
  }
  const Ref<GardenBrewlet> brewlet = Pick(player.Chance(), Garden().brewlets);
  if (player.Chance().Value() < 0.3f) {
    ReturnToBar(player, brewlet);
  } else {
    // Halfway between its own cell and a random one: from (2, 4) with (10, 8) drawn, it goes to
    // (6, 6).
    CarryBrewlet(player, brewlet, (brewlet->brewletData->position + AnyCell(player)) / 2);
  }
}

void Zoom(Player& player) {
  ZoomTo(player, player.Chance().Float(12, 40));
}

/// Jobs run by the device's clock, so this gets through many in little play.
void LetJobsFinish(Player& player) {
  for (int jumps = player.Chance().Int(1, 5); jumps > 0; --jumps) {
    player.ShiftClock(player.Chance().Float(5, 500));
    // Play has to go on between jumps for the game to notice the new time.
    player.Wait(1.5);
  }
}

bool IsWalking(BrewletState state) {
  return state == BrewletState::WalkingToPOI || state == BrewletState::WalkingToBuilding ||
         state == BrewletState::WalkingToEmpty;
}

/// Whether its state is borne out by what it does, given where it was a frame ago.
bool IsAsItClaims(const GardenBrewlet& brewlet, Vec3 before) {
  const BrewletData& record = *brewlet.brewletData;
  if (IsWalking(brewlet.State())) {
    return brewlet.Owner()->Position() != before;
  }
  if (brewlet.State() == BrewletState::ExecutingPOI) {
    const Ref<GardenPOI> point = Garden().GetGardenPOI(record.poiPosition);
    // The running job may be recorded on the point itself or on its owner.
    return point && (point->baseData->isExecuting || point->OwnerPOI()->baseData->isExecuting);
  }
  if (brewlet.State() == BrewletState::InBuilding) {
    const auto building = Garden().GetGardenPOI(record.buildingPosition).As<GardenBuilding>();
    return building && building->GetSlotPivot(record.brewletId);
  }
  // A state not handled above, such as being carried, is never borne out.
  return brewlet.State() == BrewletState::Idle;
}

}  // namespace

void Potter(Player& player) {
  // Repeats are weights: of 13 entries, four are chores, three let jobs finish and two move a
  // Brewlet.
  static const std::vector<void (*)(Player&)> kinds = {
      DoChore,     DoChore, DoChore,       DoChore,       TapAnyPoint,   TapLandmark,        MoveBrewlet,
      MoveBrewlet, Zoom,    LetJobsFinish, LetJobsFinish, LetJobsFinish, UseCauldronOrPortal};
  Pick(player.Chance(), kinds)(player);
  player.Frame();
}

void HurryUntil(Player& player, const std::string& what, const Player::Condition& goal) {
  const auto hurry = [&] {
    // The clock jumps only when no chore could be done, and the wait after it ends early once the
    // goal holds.
    if (!DoGardenChore(player, {.harvestsManaTree = false})) {
      player.ShiftClock(100);
      player.WaitAWhile(goal, 1);
    }
  };
  player.KeepOn(what, hurry, goal, 900);
}

void ExpectGardenAlive(Player& player) {
  player.Release();
  // Loops over a copy, because frames are played inside the loop and the garden may change its
  // list meanwhile.
  for (const Ref<GardenBrewlet>& brewlet : std::vector(Garden().brewlets)) {
    std::optional<Vec3> before;
    const auto isAlive = [&] {
      // A Brewlet that is gone, or a garden out of sight, cannot be judged and passes. So a failed
      // wait means that the Brewlet still exists for the message below.
      if (!brewlet || !IsGardenShown() || IsGameCovered()) {
        return true;
      }
      const Vec3 now = brewlet->Owner()->Position();
      // The first look has no earlier position and compares the place with itself, so a walker
      // passes only on a later look.
      return IsAsItClaims(*brewlet, std::exchange(before, now).value_or(now));
    };
    if (!player.WaitAWhile(isAlive, 3)) {
      throw Stuck(Format("Brewlet {0} is stuck in the state {1}", brewlet->brewletData->brewletId,
                         EnumName(brewlet->State())));
    }
  }
}
