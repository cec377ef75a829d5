// The work that Brewlets do in a finished building, and what it pays.

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "foundation/save/player_data.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "garden/poi/rewards.h"
#include "garden/screens/garden_building_canvas.h"
#include "garden/screens/ui_building_process_reward.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "shell/game/game_manager.h"

namespace {

constexpr const char* kWorking = "工作中...";
constexpr float kChanceOfNoIngredient = 0.5f;

bool IsReadyToClaim(const BrewletInBuilding& slot) {
  return slot.state == ProcessState::ReadyToClaim;
}

void GiveIngredient(const std::string& name) {
  // Holds its own copy of the name, since with an interstitial it may run after the caller's loot
  // list is gone.
  const Action give = [name] {
    PlayerData::UnlockIngredient(name);
    UI_BuildingProcessReward::Show(name);
  };
  if (LevelAssets::Funnel()->collectBuildingRewardInterstitial) {
    GameManager::Instance()->ShowInterstitial("CollectReward_Interstitial", give);
  } else {
    give();
  }
}

}  // namespace

// A slot that waits to be claimed counts as taken, so no Brewlet is sent to it before the player
// has collected and the cooldown has passed.
bool GardenBuilding::IsBrewletSlotEmpty(BrewletInBuilding& slot) {
  return !slot.isFilled && !slot.isReserved && slot.state == ProcessState::None && !slot.IsDelayed();
}

bool GardenBuilding::HasEmptyBrewletSlot() {
  return std::ranges::any_of(data.brewletsInBuilding, IsBrewletSlotEmpty);
}

bool GardenBuilding::HasSlotToClaim() const {
  return std::ranges::any_of(data.brewletsInBuilding, IsReadyToClaim);
}

// Takes the first free slot in list order. The reservation keeps others out while the Brewlet
// walks; BrewletEnterBuilding then turns it into work, or ClearBrewletSlot gives it up.
bool GardenBuilding::ReserveSlot(Ref<GardenBrewlet> brewlet) {
  const auto slot = std::ranges::find_if(data.brewletsInBuilding, IsBrewletSlotEmpty);
  if (slot == data.brewletsInBuilding.end()) {
    return false;
  }
  slot->Reserve(brewlet->brewletData->brewletId);
  return true;
}

std::optional<BuildingMesh::BrewletSlot> GardenBuilding::BrewletEnterBuilding(Ref<GardenBrewlet> brewlet) {
  const int brewletId = brewlet->brewletData->brewletId;
  // Whatever its cooldown says: a clock set back restarts one that had ended, and a Brewlet turned away
  // would keep the slot reserved for good.
  for (BrewletInBuilding& slot : data.brewletsInBuilding) {
    if (slot.isReserved && slot.brewletId == brewletId) {
      buildingCanvas->ShowProgressBar(kWorking);
      slot.Enter(brewletId);
      return GetSlot(slot.slotIdx);
    }
  }
  return std::nullopt;
}

BuildingMesh::BrewletSlot GardenBuilding::GetSlot(int slotIdx) const {
  // A save may be older than the model.
  const bool isKnown = buildingMesh && HasIndex(buildingMesh->brewletPositions, slotIdx);
  // An index that the model lacks gets a default slot, whose empty transform then falls back to
  // the building, so callers always have a parent for the Brewlet.
  BuildingMesh::BrewletSlot slot =
      isKnown ? buildingMesh->brewletPositions[slotIdx] : BuildingMesh::BrewletSlot{};
  if (!slot.transform) {
    slot.transform = Owner();
  }
  return slot;
}

std::optional<BuildingMesh::BrewletSlot> GardenBuilding::GetSlotPivot(int brewletId) const {
  for (const BrewletInBuilding& slot : data.brewletsInBuilding) {
    // A reserved slot matches as well, so the pivot can be found while the Brewlet is still on its
    // way.
    if (slot.Holds(brewletId)) {
      return GetSlot(slot.slotIdx);
    }
  }
  return std::nullopt;
}

void GardenBuilding::ClearBrewletSlot(Ref<GardenBrewlet> brewlet) {
  ClearBrewletSlot(brewlet->brewletData->brewletId);
}

// Goes through the whole list, so an id that stands in two slots is freed from both. A slot ready
// to claim is not touched, because ProcessComplete has already reset its flags; clearing it would
// lose the pay.
void GardenBuilding::ClearBrewletSlot(int brewletId) {
  for (BrewletInBuilding& slot : data.brewletsInBuilding) {
    if (slot.Holds(brewletId)) {
      slot.Clear();
    }
  }
}

void GardenBuilding::TimeCatchup() {
  GardenPOI::TimeCatchup();
  for (const BrewletInBuilding& slot : data.brewletsInBuilding) {
    const Ref<GardenBrewlet> worker = Controller()->FindBrewlet(slot.brewletId);
    // A save may name a Brewlet in a slot who is at other work: it is not pulled out of that into the pivot.
    if (slot.isFilled && worker && worker->State() == BrewletState::InBuilding) {
      worker->EnterBuilding(GetSlot(slot.slotIdx));
    }
  }
}

// All slots share one canvas, and the first slot alone decides what it shows after loading. It is
// hidden first, so a free slot leaves it blank.
void GardenBuilding::ShowFirstSlot() {
  buildingCanvas->Hide();
  if (data.brewletsInBuilding.empty()) {
    return;
  }
  BrewletInBuilding& slot = data.brewletsInBuilding.front();
  if (slot.state == ProcessState::Processing) {
    buildingCanvas->ShowProgressBar(kWorking);
  } else if (slot.state == ProcessState::ReadyToClaim) {
    buildingCanvas->ShowTapToCollect();
  } else if (slot.IsDelayed()) {
    buildingCanvas->ShowCountDown(slot.DelayedUntil(), slot.processDelay);
  }
}

void GardenBuilding::OnFrame() {
  for (BrewletInBuilding& slot : data.brewletsInBuilding) {
    if (slot.state == ProcessState::Processing) {
      UpdateWork(slot);
    } else if (slot.state == ProcessState::None && !slot.IsDelayed()) {
      // Runs on every frame while the slot is free, not just once when the countdown ends.
      buildingCanvas->Hide();
    }
  }
}

void GardenBuilding::UpdateWork(BrewletInBuilding& slot) {
  // Must come before the progress is read, which is counted from this entry time.
  slot.enteredTick = Boosted(slot.enteredTick);
  const float progress = slot.CurrentProcessProgress();
  if (progress <= 1) {
    // Kept up to date on each frame, so that a Brewlet who leaves early can be followed by one who
    // goes on from here. Exactly 1 still counts as working.
    slot.savedProgress = progress;
    buildingCanvas->SetProgress(progress);
    return;
  }
  // Has to happen before ProcessComplete, which sets the id to -1. The work is completed even if
  // the Brewlet cannot be found.
  if (const Ref<GardenBrewlet> worker = Controller()->FindBrewlet(slot.brewletId)) {
    worker->Recall();
  }
  slot.ProcessComplete();
  buildingCanvas->ShowTapToCollect();
  AddArrow();
}

bool GardenBuilding::TryClaimSlot() {
  // One call claims one slot, so two finished slots take two calls.
  const auto slot = std::ranges::find_if(data.brewletsInBuilding, IsReadyToClaim);
  if (slot == data.brewletsInBuilding.end()) {
    return false;
  }
  // This switch covers the whole payment, rocks and wood included; the cooldown starts either way.
  if (Catalogue().ingredientReward) {
    PayForSlot();
  }
  // Sets the end time that the countdown reads next, so the two cannot be swapped.
  slot->Delay();
  buildingCanvas->ShowCountDown(slot->DelayedUntil(), slot->processDelay);
  RemoveArrow();
  return true;
}

void GardenBuilding::PayForSlot() {
  const std::vector<IngredientId> loot = LevelAssets::Instance()->GetBuildingLoot(1, data.buildingType);
  // A draw of 0.7 gives the first ingredient of the loot and nothing else; a draw of 0.3 falls
  // through to rocks and wood, as does an empty list whatever the draw.
  if (!loot.empty() && Random().Value() > kChanceOfNoIngredient) {
    GiveIngredient(loot.front().name);
    return;
  }
  const int rocks = Catalogue().rockReward;
  const int wood = Catalogue().woodReward;
  Rewards::Give(rocks, wood);
  Rewards::Float(Rewards::WoodText(wood) + "\n" + Rewards::RockText(rocks), Owner()->Position(), true);
}
