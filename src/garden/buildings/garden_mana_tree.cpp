/*
 * Runs a tree that ripens on a timer and sells its upgrades while it grows. OnFrame waits for the
 * clock to run out, and ProcessComplete then brings out the gems and the claim prompt. A tap comes
 * in through ClaimReward, which either harvests and restarts the clock or pays for the next level.
 * The state in `data` decides which, and `treeLevel` picks the model, the price and the reward.
 * LoadCellData has to place a tree first, since the later steps act on `treeobj`.
 */
#include "garden/buildings/garden_mana_tree.h"

#include "engine/core/lists.h"
#include "engine/core/problems.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/common/editor_actions.h"
#include "foundation/effects/feedback_manager.h"
#include "garden/buildings/tree_object.h"
#include "garden/poi/rewards.h"
#include "garden/screens/process_canvas.h"
#include "garden/screens/ui_garden.h"
#include "garden/screens/ui_manacrystal_collected.h"
#include "level/content/level_assets.h"

using QuillfernExtension::HapticFeedbackController;

void GardenManaTree::TreeLevels::Describe(Fields& fields) {
  fields.Value("treeObj", treeObj);
  fields.Value("rockCost", rockCost);
  fields.Value("woodCost", woodCost);
  fields.Value("manaCrystalReward", manaCrystalReward);
}

void GardenManaTree::ManaTreeData::Describe(Fields& fields) {
  fields.Value("state", state);
  fields.Value("treeLevel", treeLevel);
  ProcessTimer::Describe(fields);
}

void GardenManaTree::ManaTreeData::StartProcess(float duration) {
  Start(duration);
  state = ManaTreeState::Processing;
}

bool GardenManaTree::ManaTreeData::UpdateProcess() {
  // Strictly above 1: a progress of exactly 1 still counts as growing.
  const bool isRipe = ProcessProgress() > 1;
  if (isRipe) {
    state = ManaTreeState::ReadyToClaim;
  }
  return isRipe;
}

void GardenManaTree::Describe(Fields& fields) {
  fields.Value("processDuration", processDuration);
  fields.Value("size", size);
  fields.Value("treeLevels", treeLevels);
}

void GardenManaTree::Check(Problems& problems) {
  const auto lacksTree = [](const TreeLevels& level) { return !level.treeObj; };
  // ShowTree reads its level with at() and goes through treeObj, so an empty list or a level
  // without a tree would fail as soon as the cell loads.
  if (treeLevels.empty() || std::ranges::any_of(treeLevels, lacksTree)) {
    problems.Report("needs at least one level, and a tree for each");
  }
}

void GardenManaTree::LoadCellData() {
  data = ReadKindRecord<ManaTreeData>();
  data.longestSeconds = processDuration;
  // The saved level may lie outside the list: with three levels, a saved 5 becomes 2.
  data.treeLevel = ClampInt(data.treeLevel, 0, Count(treeLevels) - 1);
  ShowTree();
  FitCollider();
  // By its state, not by its clock: a ripe tree whose clock was set back stays ripe, with its gems in view,
  // rather than offer an upgrade that a tap on it never buys.
  switch (data.state) {
    case ManaTreeState::None:
      // A tree without a state begins ripe, so the first harvest needs no wait. ProcessComplete
      // does not set the state itself, so it is set here.
      data.state = ManaTreeState::ReadyToClaim;
      ProcessComplete();
      break;
    case ManaTreeState::Processing:
      treeobj->SetEmpty();
      AddClickUpgrade(this);
      break;
    case ManaTreeState::ReadyToClaim:
      AddArrow(true);
      break;
  }
}

void GardenManaTree::OnFrame() {
  // The state is tested first, so ProcessComplete runs once for each ripening and not on every
  // frame after it.
  if (data.state == ManaTreeState::Processing && data.UpdateProcess()) {
    ProcessComplete();
  }
}

const GardenManaTree::TreeLevels* GardenManaTree::NextLevel() const {
  // With three levels, level 1 gives the entry at 2, and level 2 gives null because there is no
  // entry at 3.
  return HasIndex(treeLevels, data.treeLevel + 1) ? &treeLevels[data.treeLevel + 1] : nullptr;
}

void GardenManaTree::ClaimReward() {
  if (data.state == ManaTreeState::ReadyToClaim) {
    Harvest();
    return;
  }
  const TreeLevels* next = NextLevel();
  if (!next) {
    return;
  }
  if (Rewards::TryPay(next->rockCost, next->woodCost)) {
    UpgradePOI();
  } else {
    HapticFeedbackController::TriggerHaptics(HapticPreset::Failure);
  }
}

void GardenManaTree::Harvest() {
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  RemoveClickClaim();
  RemoveArrow();
  const int crystals = treeLevels.at(data.treeLevel).manaCrystalReward;
  Rewards::GiveCrystals(crystals);
  // This leaves ReadyToClaim behind, so a second tap is taken as an upgrade and not as another
  // harvest.
  StartProcess();
  UI_Garden::Panel()->ManaCrystalCollectPfx->PlayCollectionEffect(crystals, CenterPosition());
  treeobj->Collect(crystals);
}

void GardenManaTree::StartProcess() {
  data.StartProcess(processDuration);
  AddClickUpgrade(this);
  treeobj->SetEmpty();
}

void GardenManaTree::ProcessComplete() {
  AddArrow(true);
  RemoveClickUpgrade();
  AddClickClaim();
  treeobj->Respawn();
}

void GardenManaTree::UpgradePOI() {
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  // ClaimReward has made sure that a next level exists. The clock runs on untouched, so the tree
  // ripens when it would have, and that harvest pays the new level's reward.
  ++data.treeLevel;
  // Must come before ShowTree, which overwrites `treeobj`: the old model would otherwise stay in
  // the scene beside the new one.
  EditorActions::DestroyImmidiate(treeobj->Owner());
  ShowTree();
  RemoveClickUpgrade();
  AddClickUpgrade(this);
  treeobj->SetEmpty();
  FeedbackManager::Scale(treeobj->Owner());
  FeedbackManager::Flash(treeobj->Owner(), true);
}

void GardenManaTree::ShowTree() {
  treeobj = PlaceAtCenter(treeLevels.at(data.treeLevel).treeObj->Owner())->Get<TreeObject>();
}

void GardenManaTree::AddClickClaim() {
  if (!clickClaim) {
    clickClaim =
        PlaceAtCenter(LevelAssets::Instance()->manatreeClaimCanvas->Owner())->Get<GardenManaTreeCanvas>();
    clickClaim->ShowTapToCollect();
  }
}

void GardenManaTree::RemoveClickClaim() {
  if (clickClaim) {
    // The member is emptied as the canvas goes, so that AddClickClaim makes a new one at the next
    // ripening.
    EditorActions::DestroyImmidiate(std::exchange(clickClaim, nullptr)->Owner());
  }
}
