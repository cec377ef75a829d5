/*
 * Decides what a tap on a garden point leads to. RunTapCommand first settles the target, trading a
 * secondary cell for its owner where the kind allows, and then tries to send a Brewlet there to
 * work. If none sets off, a building goes through its own steps and other kinds run their claim or
 * tap action. The result is true only if a walk was started, so a purchase or a claim gives false.
 */
#include "garden/tap_command.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/buildings/garden_building.h"
#include "garden/buildings/garden_cauldron.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_grid_path_finding.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_super_creature_egg.h"

namespace {

/// The Brewlet that can be spared, if it can get there.
Ref<GardenBrewlet> FindHelper(const GardenController& garden, Ref<GardenPOI> poi) {
  // One candidate is asked for and tested. If it cannot reach the cell, the answer is null and no
  // other Brewlet is tried.
  const Ref<GardenBrewlet> brewlet = garden.GetBrewletForTapCommand(poi);
  const bool canReach =
      brewlet &&
      Contains(GardenGridPathFinding::GetAccessablePositions(brewlet->brewletData->position), poi->Cell());
  return canReach ? brewlet : nullptr;
}

bool SendToWork(const GardenController& garden, Ref<GardenPOI> poi) {
  const Ref<GardenBrewlet> brewlet = poi->IsWorkable() ? FindHelper(garden, poi) : nullptr;
  if (!brewlet) {
    return false;
  }
  // Idle again if the walk cannot start, and the tap goes on to what the point does.
  brewlet->Recall();
  return brewlet->GoToPOI(poi);
}

bool TapBuilding(const GardenController& garden, Ref<GardenBuilding> building) {
  // A tap on a building that is not yet bought only starts the purchase.
  if (!building->data.purchased) {
    building->Purchase();
    return false;
  }
  // The tests run from left to right and stop at the first that succeeds, so one tap finishes the
  // construction or claims a slot, never both. A Brewlet is sent only if neither happened and a
  // slot is free.
  if (building->TryFinishConstruct() || building->TryClaimSlot() || !building->HasEmptyBrewletSlot()) {
    return false;
  }
  const Ref<GardenBrewlet> brewlet = FindHelper(garden, building);
  if (!brewlet) {
    return false;
  }
  brewlet->Recall();
  return brewlet->GoToBuilding(building);
}

void RunKindAction(Ref<GardenPOI> poi) {
  // Being ready is part of the condition, so a chest that is not ready has no reward claimed.
  if (const auto chest = poi.As<GardenBuriedTreasure>(); chest && chest->data.isReadyForClaiming) {
    chest->ClaimReward();
  } else if (const auto tree = poi.As<GardenManaTree>()) {
    tree->ClaimReward();
  } else if (const auto portal = poi.As<GardenPortal>()) {
    portal->TappedPortal();
  } else if (const auto rock = poi.As<GardenGemRock>()) {
    rock->TappedGemRock();
  } else if (const auto cauldron = poi.As<GardenCauldron>()) {
    cauldron->TappedCauldron();
  } else if (const auto egg = poi.As<GardenSuperCreatureEgg>()) {
    egg->Claim();
  }
}

}  // namespace

Ref<GardenPOI> OwnerIfOfKind(Ref<GardenPOI> poi, std::initializer_list<CellType> kinds) {
  if (poi->baseData->cellType != CellType::MultiCell) {
    return poi;
  }
  // A secondary cell must have an owner, since its data is read at once.
  const Ref<GardenPOI> owner = poi->OwnerPOI();
  // An owner of a kind not in the list leaves the touched cell as the target.
  return std::ranges::find(kinds, owner->baseData->cellType) != kinds.end() ? owner : poi;
}

bool RunTapCommand(GardenController& garden, Ref<GardenPOI> touched) {
  // It may have been cleared between the press and the release.
  if (!touched->IsRunning()) {
    return false;
  }
  // A hidden area is cleared cell by cell, so its cells stay the target.
  touched = OwnerIfOfKind(touched, {CellType::Building, CellType::ManaTree, CellType::Portal,
                                    CellType::PortalGem, CellType::Cauldron});
  if (SendToWork(garden, touched)) {
    return true;
  }
  if (const auto building = touched.As<GardenBuilding>()) {
    return TapBuilding(garden, building);
  }
  RunKindAction(touched);
  return false;
}
