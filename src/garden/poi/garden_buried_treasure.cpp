/*
 * Takes a chest through its two saved stages, buried and claimable, and pays it out. The finished
 * job sets the stage flag and swaps the look, and loading picks the look from the same flag, so a
 * chest that was dug out comes back claimable. Claiming opens a plain chest at once, and a video
 * chest only after a successful answer. Both ways remove the point from the garden first and then
 * hand out the content, with crystals as the fallback.
 */
#include "garden/poi/garden_buried_treasure.h"

#include "engine/core/log.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/common/editor_actions.h"
#include "foundation/save/player_data.h"
#include "garden/garden_controller.h"
#include "garden/poi/rewards.h"
#include "garden/screens/arrow_object.h"
#include "garden/screens/ui_garden.h"
#include "garden/screens/ui_manacrystal_collected.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "publisher/glue/ad_manager.h"
#include "shell/screens/ui_chest_reward.h"

using QuillfernExtension::HapticFeedbackController;

void GardenBuriedTreasure::GardenBuriedTreasureCellData::Describe(Fields& fields) {
  fields.Value("isRV", isRV);
  fields.Value("isReadyForClaiming", isReadyForClaiming);
}

void GardenBuriedTreasure::LoadCellData() {
  data = ReadKindRecord<GardenBuriedTreasureCellData>();
  FitCollider();
  if (data.isReadyForClaiming) {
    SetClaimableChestMesh();
  } else {
    SetBuriedChestMesh();
  }
}

void GardenBuriedTreasure::CancelExecute() {
  GardenPOI::CancelExecute();
  // The base leaves this flag to the kind, and IsWorkable() demands it, so it is set here for the
  // digging to be taken up again.
  baseData->isReadyToExecute = true;
}

void GardenBuriedTreasure::ExecuteDone() {
  // Set before the template is looked for, so the chest is saved as claimable even when there is
  // no mesh to show for it.
  data.isReadyForClaiming = true;
  if (MeshAssets::Instance()->claimableChest) {
    SetClaimableChestMesh();
  }
}

void GardenBuriedTreasure::SetBuriedChestMesh() {
  const Ref<MeshAssets> assets = MeshAssets::Instance();
  ShowChest(data.isRV ? assets->claimableChestBuriedRV : assets->claimableChestBuried);
}

void GardenBuriedTreasure::SetClaimableChestMesh() {
  const Ref<MeshAssets> assets = MeshAssets::Instance();
  AddArrow();
  ShowChest(data.isRV ? assets->claimableChestRV : assets->claimableChest);
  AddClickArrow(ArrowObject::kTapToOpen, BuildingType::treeWithSwing, false, data.isRV);
  if (data.isRV) {
    // Without a loaded ad the whole point is hidden, not just its marker. When it is enabled
    // again, OnEnable() tells the marker that a video is ready.
    Owner()->SetActive(ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::box_mfzs));
  }
}

void GardenBuriedTreasure::ShowChest(Ref<SceneObject> look) {
  // The former look has to go first, because chestObj is the handle to it and is overwritten on
  // the next line.
  EditorActions::DestroyImmidiate(chestObj);
  chestObj = PlaceAtCenter(look);
}

void GardenBuriedTreasure::HandleClickArrowButton(bool isRvReady) {
  // OnEnable() also comes here while the chest is still buried and has no marker. A plain chest
  // has no video state to show.
  if (clickArrow && data.isRV) {
    clickArrow->HasRV(isRvReady);
  }
}

void GardenBuriedTreasure::ClaimReward() {
  if (!data.isRV) {
    OpenPlainChest();
    return;
  }
  ShowVideo("ClaimBuriedChestRV", [this](bool success) {
    // Without success nothing changes: the chest stays in the garden, still claimable.
    if (success) {
      OpenVideoChest();
    }
  });
}

void GardenBuriedTreasure::Remove() {
  // The marker hangs on this object's parent, so it would not go away together with the point.
  RemoveClickArrow();
  Controller()->RemoveGardenPOI(Cell());
}

void GardenBuriedTreasure::OpenPlainChest() {
  Remove();
  const std::vector<IngredientId> loot = LevelAssets::Instance()->GetIngredientLoot(1);
  // Empty loot means that there is no ingredient to unlock, and the chest pays crystals instead.
  if (loot.empty()) {
    HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
    GiveCrystals(LevelAssets::Instance()->chestCrystalRewardAmount, false);
    return;
  }
  HapticFeedbackController::TriggerHaptics(HapticPreset::Selection);
  for (const IngredientId& ingredient : loot) {
    LogError("Show Unlock: " + ingredient.name);
    PlayerData::UnlockIngredient(ingredient.name);
  }
  CanvasController::GetPopup<UI_ChestReward>()->ShowIngredientReward(loot, nullptr, 0);
}

void GardenBuriedTreasure::OpenVideoChest() {
  Remove();
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  const LevelAssets::RVChestLootTier& tier = LevelAssets::Instance()->GetRVChestLootTier();
  // A tier gives either its wand or crystals, not both: the return below keeps the crystals for
  // tiers that cannot give a wand.
  if (tier.CanGiveWand()) {
    CanvasController::GetPopup<UI_ChestReward>()->ShowWandReward(tier.wand.name);
    return;
  }
  const int crystals = LevelAssets::Instance()->chestRVCrystalRewardAmount;
  GiveCrystals(crystals, true);
  UI_Garden::Panel()->ManaCrystalCollectPfx->PlayCollectionEffect(crystals, CenterPosition());
}

void GardenBuriedTreasure::GiveCrystals(int amount, bool scaleUp) {
  Rewards::Float(Rewards::CrystalText(amount), Owner()->Position(), scaleUp);
  Rewards::GiveCrystals(amount);
}
