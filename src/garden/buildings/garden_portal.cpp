/*
 * Takes the portal from broken to repaired to open, and sends the player on to the next world.
 * CheckIfUpgradable puts up the offer once the portal can be reached; a tap then goes through
 * TryRepair, which takes the price or shows a video, and both ways lead to Repair. Gems arrive
 * through CollectedGem, before or after the repair. Progress is kept in `data`, and UpdateMesh
 * derives the look from it, so it has to run after `purchased` or the gems change.
 */
#include "garden/buildings/garden_portal.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_store.h"
#include "garden/poi/rewards.h"
#include "garden/screens/upgrade_portal_canvas.h"
#include "level/content/mesh_assets.h"
#include "publisher/glue/tj.h"
#include "shell/game/game_manager.h"

namespace {

constexpr float kCanvasHeight = 3;
constexpr float kActivationSeconds = 1.6f;

void LogTap(const std::string& step) {
  LogError("GardenPortal:TappedPortal - " + step);
}

}  // namespace

void GardenPortal::GardenPortalData::Describe(Fields& fields) {
  fields.Value("isAccessible", isAccessible);
  fields.Value("hasFocused", hasFocused);
  fields.Value("purchased", purchased);
  fields.Value("collectedGems", collectedGems);
}

bool GardenPortal::GardenPortalData::HasGem(PortalGems gem) const {
  return Contains(collectedGems, gem);
}

bool GardenPortal::GardenPortalData::HasAllGems() const {
  // Asks for every value of the enum, so a gem added to PortalGems would be needed too.
  return std::ranges::all_of(EnumValues<PortalGems>(), [this](PortalGems gem) { return HasGem(gem); });
}

void GardenPortal::Describe(Fields& fields) {
  fields.Value("size", size);
  fields.Value("executeDuration", executeDuration);
  fields.Value("gems", gems);
  fields.Value("portalObjBroken", portalObjBroken);
  fields.Value("portalObjUpgraded", portalObjUpgraded);
  fields.Value("activatedPortalparts", activatedPortalparts);
  fields.Value("crystalPrice", crystalPrice);
  fields.Value("rockPrice", rockPrice);
  fields.Value("woodPrice", woodPrice);
  fields.Value("objectiveAnim", objectiveAnim);
  fields.Value("gemProgress", gemProgress);
}

void GardenPortal::OnCreate() {
  StopObjectiveAnim();
  gemProgress->SetActive(false);
  TintForWorld();
}

void GardenPortal::LoadCellData() {
  data = ReadKindRecord<GardenPortalData>();
  UpdateMesh();
  Controller()->portalPOI = this;
}

void GardenPortal::PlayObjectiveAnim() {
  objectiveAnim->Owner()->SetActive(true);
}

void GardenPortal::StopObjectiveAnim() {
  objectiveAnim->Owner()->SetActive(false);
}

bool GardenPortal::CanAffordUpgrade() const {
  // With a woodPrice of 50, 50 wood is too little and 51 is enough; one currency that falls short
  // refuses the whole purchase.
  return PlayerData::Wood() > woodPrice && PlayerData::Rocks() > rockPrice &&
         PlayerData::ManaCrystals() > crystalPrice;
}

bool GardenPortal::HasWalkableNeigbor() const {
  // For a portal of 2 by 2 cells at (4, 4), the first area spans (3, 4) to (6, 5) and the second
  // (4, 3) to (5, 6). A corner such as (3, 3) lies in neither.
  const auto isFree = [garden = Controller()](Vec2Int cell) {
    return garden->grid.IsInsideGrid(cell) && !garden->GetGardenPOI(cell);
  };
  // Its own cells are never free, so these two add its sides but not its corners.
  return std::ranges::any_of(CellsOf(Cell() - Vec2Int(1, 0), baseData->size + Vec2Int(2, 0)), isFree) ||
         std::ranges::any_of(CellsOf(Cell() - Vec2Int(0, 1), baseData->size + Vec2Int(0, 2)), isFree);
}

void GardenPortal::CheckIfUpgradable() {
  if (data.purchased || !HasWalkableNeigbor()) {
    return;
  }
  const bool canAfford = CanAffordUpgrade();
  // The flag is set only when the price can be met, so the camera is moved the first time that
  // holds and not on later checks. It is saved, so reopening the garden does not repeat it.
  if (canAfford && !std::exchange(data.hasFocused, true)) {
    Controller()->FocusOnPosition(CenterPosition());
  }
  if (!std::exchange(data.isAccessible, true)) {
    GameManager::Instance()->GenericAnalyticsCall("Reached_Portal");
  }
  if (!upgradeRVCanvas) {
    upgradeRVCanvas =
        UpgradePortalCanvas::Create(Owner(), CenterPosition(), kCanvasHeight, ZNTOOL::ADNAME::pass_mfzs);
  }
  // Runs on each check, also for a canvas that already stands, because the player's means may have
  // changed since the last one.
  upgradeRVCanvas->SetupBuy(rockPrice, woodPrice, crystalPrice, canAfford);
  if (!canAfford) {
    upgradeRVCanvas->SetupRV(true);
  }
}

void GardenPortal::TappedPortal() {
  LogError("GardenPortal:TappedPortal");
  if (!data.purchased) {
    LogTap("not purchased");
    TryRepair();
  } else if (data.HasAllGems()) {
    LogTap("purchased and has collected all gems");
    // The last world leads back to world 0. A repaired portal that still lacks a gem ignores the
    // tap.
    GardenController::TravelTo((PlayerData::WorldIdx() + 1) % GardenStore::kWorldCount);
  }
}

void GardenPortal::TryRepair() {
  // No canvas means that CheckIfUpgradable has not made an offer yet, so there is nothing to buy.
  if (!upgradeRVCanvas) {
    return;
  }
  LogTap("has upgradeCanvas");
  // Asked anew at the tap, since the canvas shows what could be afforded when it was last set up.
  if (CanAffordUpgrade()) {
    LogTap("can afford!");
    Rewards::Give(-rockPrice, -woodPrice);
    Rewards::GiveCrystals(-crystalPrice);
    Repair();
    TJ::Self_Explore_Fix("0");
    return;
  }
  LogTap("try rv");
  LogTap("show rv");
  ShowVideo("Upgrade_Portal", [this](bool success) { OnRepairVideo(success); });
}

void GardenPortal::OnRepairVideo(bool success) {
  LogTap("rv done, success = " + ToText(success));
  // A video that ends once the portal stands repaired counts for nothing: repaired twice, it would play its
  // effects and count for analytics again.
  if (!success || data.purchased) {
    return;
  }
  UpgradePortalCanvas::SetAdNum(UpgradePortalCanvas::AdNum() + 1);
  TJ::Self_Explore_Fix(ToText(UpgradePortalCanvas::AdNum()));
  // Must come before Repair, whose UpdateMesh destroys the canvas and empties the member.
  upgradeRVCanvas->UpdateAdText();
  if (UpgradePortalCanvas::AdState()) {
    LogInfo("升级完成");
    Repair();
    // Gems can be handed in while the portal is still broken. If they are all there, this repair
    // also opens it, and CollectedGem will not run again to play the effect.
    if (data.HasAllGems()) {
      LogTap("rv done, hasAllGems!");
      Rewards::Burst(MeshAssets::Instance()->activatePortalPfx, CenterPosition());
    }
  }
  ZNTOOL::AudioManager::OpenAudio(AudioType::explore_fix);
}

void GardenPortal::Repair() {
  Rewards::Burst(MeshAssets::Instance()->repairPortalPfx, CenterPosition());
  GameManager::Instance()->GenericAnalyticsCall("Built_Portal");
  // Set before UpdateMesh, which picks the model by it and takes down the offer.
  data.purchased = true;
  UpdateMesh();
}

void GardenPortal::CollectedGem(PortalGems gem) {
  if (data.HasGem(gem)) {
    return;
  }
  data.collectedGems.push_back(gem);
  // The gem is already in the list here, so the last one counts. A gem that comes before the
  // repair goes to the other branch, even if it is the third.
  if (IsOpen()) {
    StartRoutine(Activate());
  } else {
    UpdateMesh();
  }
}

Routine GardenPortal::Activate() {
  Rewards::Burst(MeshAssets::Instance()->activatePortalPfx, CenterPosition());
  GameManager::Instance()->GenericAnalyticsCall("Activated_Portal");
  Controller()->FocusOnPosition(CenterPosition());
  // The open look is held back while the effect plays and the camera moves. The gem is recorded by
  // then, so a garden that is reloaded during the wait shows the portal open.
  co_await Wait::Seconds(kActivationSeconds);
  UpdateMesh();
}
