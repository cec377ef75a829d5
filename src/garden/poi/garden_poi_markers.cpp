// What a point of interest shows beside its model: bars, markers, rewards and the answer to a tap.

#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/common/editor_actions.h"
#include "foundation/effects/feedback_manager.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"
#include "garden/poi/rewards.h"
#include "garden/screens/arrow_object.h"
#include "garden/screens/garden_progress_bar.h"
#include "garden/screens/garden_target_arrows.h"
#include "garden/screens/ui_garden.h"
#include "garden/screens/upgrade_object.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "publisher/glue/ad_manager.h"

namespace {

constexpr Color kTapFlash{0.25f, 0.25f, 0.25f, 0.5f};
constexpr float kTapFlashSeconds = 0.3f;

}  // namespace

void GardenPOI::AddProgressBar() {
  if (progressBar) {
    return;
  }
  // Hangs on the parent, not on this object, so a tap's scaling does not reach it. In return it
  // has to be removed explicitly, as OnDisable() does.
  progressBar = Instantiate(LevelAssets::Instance()->gardenProgressBar, Owner()->Parent());
  progressBar->Setup(baseData->cellType == CellType::Building ? "建造中..." : "探索中...");
  progressBar->SetWorldPosition(CenterPosition());
}

void GardenPOI::RemoveProgressBar() {
  if (progressBar) {
    // The field is emptied before the screen gets the bar, so a new job can add its own at once.
    UI_Garden::RemoveProgressBar(std::exchange(progressBar, nullptr));
  }
}

void GardenPOI::AddClickArrow(const std::string& text, BuildingType bt, bool showBuyButton, bool rv,
                              bool greyText) {
  // A marker that is already there keeps its text and buttons. To change them, call
  // RemoveClickArrow() first.
  if (clickArrow) {
    return;
  }
  clickArrow = Instantiate(LevelAssets::Instance()->clickArrow, Owner()->Parent());
  // With no text, the marker shows the default prompt and ignores the building type and both
  // button flags. Only greyText counts, and rv still decides below whether it is visible.
  if (text.empty()) {
    clickArrow->SetWorldPosition(CenterPosition(), ArrowObject::kTapToOpen, false, false,
                                 BuildingType::treeWithSwing, greyText);
  } else {
    clickArrow->SetWorldPosition(CenterPosition(), text, showBuyButton, rv, bt, greyText);
  }
  if (rv) {
    // Hides only the marker; the point itself stays visible and can still be tapped.
    clickArrow->Owner()->SetActive(ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::box_mfzs));
  }
}

void GardenPOI::RemoveClickArrow() {
  if (clickArrow) {
    EditorActions::DestroyImmidiate(std::exchange(clickArrow, nullptr)->Owner());
  }
}

void GardenPOI::AddClickUpgrade(Ref<GardenPOI> p, const std::string& text) {
  // As with the click arrow, a second call changes nothing while a marker stands. This one is a
  // child of the point, though, and moves with it.
  if (!clickUpgrade) {
    clickUpgrade = Instantiate(LevelAssets::Instance()->clickUpgrade, Owner());
    clickUpgrade->SetWorldPosition(CenterPosition(), p, text.empty() ? ArrowObject::kTapToOpen : text);
  }
}

void GardenPOI::RemoveClickUpgrade() {
  if (clickUpgrade) {
    EditorActions::DestroyImmidiate(std::exchange(clickUpgrade, nullptr)->Owner());
  }
}

void GardenPOI::AddArrow(bool isMana, int gemrockIdx) {
  // One arrow per point: later calls are ignored, even with another isMana or gemrockIdx, until
  // RemoveArrow() clears the flag.
  if (!hasArrow) {
    hasArrow = true;
    UI_Garden::Panel()->targetArrows->AddArrow(Owner(), CenterPosition(), isMana, gemrockIdx);
  }
}

void GardenPOI::RemoveArrow() {
  // OnDisable() calls this whether or not there is an arrow. The flag is cleared even if the
  // screen is already gone.
  if (!std::exchange(hasArrow, false)) {
    return;
  }
  // At quit the screen may have gone first.
  if (const Ref<UI_Garden> screen = UI_Garden::Panel()) {
    screen->targetArrows->RemoveArrow(Owner());
  }
}

void GardenPOI::GiveReward(int rockReward, int woodReward) {
  // One positive amount is enough: 0 rock and 3 wood still give and show a reward, while 0 and 0
  // show nothing.
  if (rockReward > 0 || woodReward > 0) {
    Rewards::Give(rockReward, woodReward);
    Rewards::Float(Rewards::Lines(rockReward, woodReward), CenterPosition(), false, Controller()->Owner());
  }
}

void GardenPOI::GiveShrubReward(ShrubType shrubType) {
  const MeshAssets::ShrubMesh* record = MeshAssets::GetShrubData(shrubType);
  GiveReward(record->rockReward, record->woodReward);
}

void GardenPOI::WasTapped() {
  QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::Selection);
  PlayTapFeedback(Owner());
}

void GardenPOI::PlayTapFeedback(Ref<SceneObject> object) {
  FeedbackManager::Scale(object);
  FeedbackManager::Flash(object, FeedbackManager::FlashAnimation::Quick,
                         FeedbackManager::FlashMaterial::Additive, kTapFlash, kTapFlashSeconds, true);
}

Ref<SceneObject> GardenPOI::PlaceAtCenter(Ref<SceneObject> original) const {
  const Ref<SceneObject> copy = Instantiate(original, Owner());
  // In local space, since a tap may be scaling this object at the moment.
  copy->SetLocalPosition(CenterPosition() - Owner()->Position());
  return copy;
}
