/*
 * Runs the garden's screen from opening to leaving. OnEnable puts the waiting level away, fills
 * the bar and subscribes to the work speed; OnFrame keeps the back button and the boost's
 * countdown current. Leaving goes through a fade and Close to LeaveGarden, which switches the
 * garden off and brings the main panel and the level back. The static methods reach the screen
 * through a cached reference, so other code can add and remove progress bars without holding the
 * screen.
 */
#include "garden/screens/ui_garden.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/stack_layout.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/common/editor_actions.h"
#include "foundation/localization/text_data_displayer.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "garden/screens/garden_progress_bar.h"
#include "garden/screens/garden_target_arrows.h"
#include "garden/screens/ui_manacrystal_collected.h"
#include "level/flow/level.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/auto_plaque_manager.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/screens/brewlet_element.h"
#include "shell/screens/template_list.h"

namespace {

void ShowWaitingLevel(bool shown) {
  if (const Ref<Level> level = Level::Current()) {
    level->Owner()->SetActive(shown);
  }
}

// World 1 can be left without a look at the portal, while from any other world the portal has to
// exist and be open. Both ways need a merged Brewlet first.
bool CanSwitchWorld() {
  const Ref<GardenPortal> portal = GardenController::Instance()->portalPOI;
  return PlayerData::HasMergedBrewlet() && (PlayerData::WorldIdx() == 1 || (portal && portal->IsOpen()));
}

}  // namespace

Ref<UI_Garden> UI_Garden::Panel() {
  // The lookup is done once and kept. While the result is empty each call tries again, so a call
  // made before the controller exists does not spoil later ones.
  if (!_panel && CanvasController::ExistingInstance()) {
    _panel = CanvasController::GetPanel<UI_Garden>();
  }
  return _panel;
}

void UI_Garden::Describe(Fields& fields) {
  UI_Panel::Describe(fields);
  fields.Value("scrollGroup", scrollGroup);
  fields.Value("gardenProgressBarTemplate", gardenProgressBarTemplate);
  fields.Value("targetArrows", targetArrows);
  fields.Value("brewletElementTemplate", brewletElementTemplate);
  fields.Value("backButton", backButton);
  fields.Value("ManaCrystalCollectPfx", ManaCrystalCollectPfx);
  fields.Value("increaseWorkerSpeedBtn", increaseWorkerSpeedBtn);
  fields.Value("increaseWorkerSpeedBtnTxt", increaseWorkerSpeedBtnTxt);
  fields.Value("beastiaryNewTag", beastiaryNewTag);
  fields.Value("newWorldButton", newWorldButton);
  fields.Message("ClickedIncreaseWorkerSpeed", &UI_Garden::ClickedIncreaseWorkerSpeed);
  fields.Message("ClickedToggleWorld", &UI_Garden::ClickedToggleWorld);
  fields.Message("ClickedBackToMain", &UI_Garden::ClickedBackToMain);
  fields.Message("ClickedBeastiary", &UI_Garden::ClickedBeastiary);
}

void UI_Garden::OnEnable() {
  UI_Panel::OnEnable();
  gardenProgressBarTemplate->Owner()->SetActive(false);
  ShowWaitingLevel(false);
  FillBar();

  increaseWorkerSpeedBtn->Owner()->SetActive(
      ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::fast_mfzs));
  // The flag that the event carries is ignored, as UpdatedWorkerSpeed asks for the state itself.
  // The direct call below gives the label its first text, since the event tells only of changes.
  workSpeedSubscription = GardenController::Instance()->onUpdatedWorkSpeed.Add(
      WhileAlive([this](bool) { UpdatedWorkerSpeed(); }));
  UpdatedWorkerSpeed();

  ManaCrystalCollectPfx->Owner()->GetInChildren<TextDataDisplayer>()->DataChangedForce();
  ToggleBeastiaryNewTag();
  newWorldButton->SetActive(CanSwitchWorld());
  newWorldButtonComponent = newWorldButton->Get<Button>();
}

void UI_Garden::OnDisable() {
  // The garden may be gone before this screen is disabled, and then there is nothing to
  // unsubscribe from.
  if (const Ref<GardenController> garden = GardenController::ExistingInstance()) {
    garden->onUpdatedWorkSpeed.Remove(workSpeedSubscription);
  }
  newWorldButtonComponent = nullptr;
}

void UI_Garden::OnFrame() {
  SetBackButtonCTA();
  // During the boost the label is a countdown, so it needs a new text each frame; at other times
  // the event is enough.
  if (GardenController::IncreasedWorkSpeed()) {
    UpdatedWorkerSpeed();
  }
  newWorldButtonComponent->SetInteractable(true);
}

void UI_Garden::OpenAnimationComplete() {
  UI_Panel::OpenAnimationComplete();
  // Raised only once the opening animation is over, and lowered again in Close.
  ZNTOOL::AutoPlaqueManager::Instance()->IsPlaque = true;
}

void UI_Garden::Close(Action onComplete) {
  UI_Panel::Close(std::move(onComplete));
  ZNTOOL::AutoPlaqueManager::Instance()->IsPlaque = false;
}

void UI_Garden::UpdatedWorkerSpeed() {
  increaseWorkerSpeedBtnTxt->SetText(GardenController::IncreasedWorkSpeed()
                                         ? GardenClock::Countdown(GardenGrid::IncreaseWorkSpeedTime())
                                         : "加速探索");
}

void UI_Garden::SetBackButtonCTA() {
  // This counts records, not visible arrows: a target in view has its arrow hidden but still
  // counts as a task, so the flag is set only when nothing is waiting at all.
  backButton->SetBool("NoTasks", targetArrows->targetArrows.empty());
}

void UI_Garden::ToggleBeastiaryNewTag() {
  // One new Brewlet is enough for the tag, and with none saved it stays off.
  const auto isNew = [](const std::shared_ptr<SavedBrewlet>& saved) {
    return PlayerData::ShouldShowAsNewInBeastiary(saved->ingredients);
  };
  beastiaryNewTag->SetActive(std::ranges::any_of(PlayerData::GetSavedBrewlets()->brewlets, isNew));
}

void UI_Garden::ClickedIncreaseWorkerSpeed() {
  GardenController::WatchRVIncreaseWorkSpeedRV();
}

void UI_Garden::ClickedToggleWorld() {
  // World 1 leads to 0, and any other index leads to 1.
  GardenController::TravelTo(PlayerData::WorldIdx() == 1 ? 0 : 1);
}

void UI_Garden::ClickedBackToMain() {
  UI_FadeToBlack::Fade(WhileAlive([this] {
    CanvasController::GetOverlay<UI_Tutorial>()->HideTutorials();
    // LeaveGarden is passed on as the completion action, so the garden is not switched off here
    // but when the closing is done.
    Close(LeaveGarden);
  }));
  // Outside the fade's callback, so the ad does not wait for the screen to close.
  AllowFloatingAd();
}

void UI_Garden::ClickedBeastiary() {
  CanvasController::Open(CanvasController::Popups::Beastiary);
}

void UI_Garden::AllowFloatingAd() {
  if (const Ref<ZNTOOL::YuansHTPanel> ads = ZNTOOL::YuansHTPanel::Instance()) {
    ads->SetHTState(true);
  }
}

// Static, so it can run as a plain action without a screen to call it on. The level that OnEnable
// put away comes back here and not in OnDisable, so a screen that is merely disabled leaves it
// hidden.
void UI_Garden::LeaveGarden() {
  GardenController::Instance()->Owner()->SetActive(false);
  CameraPositions::ForcePosition(CameraPositions::CameraPosition::Start);
  CanvasController::Open(CanvasController::Panels::Main);
  ShowWaitingLevel(true);
}

Ref<GardenProgressBar> UI_Garden::AddProgressBar() {
  // The list keeps a reference to the copy, and the caller gets the same one to hand to
  // RemoveProgressBar later. The template itself stays inactive from OnEnable on.
  return Panel()->progressBars.emplace_back(ShowCopyOf(Panel()->gardenProgressBarTemplate));
}

void UI_Garden::RemoveProgressBar(Ref<GardenProgressBar> bar) {
  // Without a screen there is no list to clear, but the bar is still destroyed below. The list
  // forgets the bar first, so it does not keep a reference to a destroyed object.
  if (const Ref<UI_Garden> screen = Panel()) {
    RemoveFirst(screen->progressBars, bar);
  }
  EditorActions::DestroyImmidiate(bar->Owner());
}

bool UI_Garden::HasBuriedTreasure() {
  return GardenController::Instance()->ChestCount() > 0;
}
