// On some first visits the camera shows the player what the world is about.

#include "foundation/save/player_data.h"
#include "foundation/screens/ui_tutorial.h"
#include "garden/buildings/garden_cauldron.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/screens/ui_garden.h"

namespace {

constexpr int kCauldronWorld = 1;

Ref<UI_Tutorial> Hints() {
  return CanvasController::GetOverlay<UI_Tutorial>();
}

bool IsPortalTourDue(int worldIdx) {
  const bool isTime = worldIdx == kCauldronWorld ? PlayerData::HasMergedBrewlet()
                                                 : worldIdx == 0 && PlayerData::TimesEnteredGarden() == 2;
  return isTime && !PlayerData::HasFocusedPortal(worldIdx);
}

}  // namespace

void GardenController::StartTour() {
  const int worldIdx = PlayerData::WorldIdx();
  showDragBrewletInTutorial = false;
  if (worldIdx == kCauldronWorld && !PlayerData::HasFocusedCauldron(worldIdx)) {
    PlayerData::SetHasFocusedCauldron(worldIdx, true);
    Hints()->HideTutorials();
    if (const Ref<GardenCauldron> cauldron = Owner()->GetInChildren<GardenCauldron>()) {
      FocusOnPosition(cauldron->CenterPosition());
    }
  } else if (portalPOI && IsPortalTourDue(worldIdx)) {
    // Asked only of a portal in sight: one that lies hidden keeps its tour until it is uncovered.
    if (worldIdx == kCauldronWorld) {
      UI_Garden::Panel()->ShowBar(false);
    }
    PlayerData::SetHasFocusedPortal(worldIdx, true);
    Hints()->HideTutorials();
    // The garden's own routine, so that closing the garden ends the tour: otherwise its hint would be shown
    // over the next screen. The portal and its objective animation are made anew when the garden opens again.
    StartRoutine(TourOfPortal(portalPOI));
  } else {
    showDragBrewletInTutorial = true;
  }
}

Routine GardenController::TourOfPortal(Ref<GardenPortal> portal) {
  const Vec3 home = view.WantedCamPos();
  co_await Wait::Seconds(0.75f);
  FocusOnPosition(portal->CenterPosition());
  co_await Wait::Seconds(1);
  portal->PlayObjectiveAnim();
  co_await Wait::Seconds(2);
  portal->StopObjectiveAnim();
  FocusOnPosition(home);
  if (!UI_Garden::Panel()->brewletElements.empty()) {
    Hints()->ShowTutorial(UI_Tutorial::TutorialID::garden);
  }
}
