/*
 * Leads from the choice of a wand, through the taps on the pot, to the hatching. OfferWands either
 * goes straight to StartWaveWand or lets the player pick from a tray, in which case ChoseWand
 * flies the pick into place first. Both ways meet in StartWaveWand, whose end calls EndedWave, and
 * that schedules Hatch. Each stage starts the next through a callback wrapped in WhileAlive, so
 * the chain stops when the level goes.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/routines/routine_helper.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/wand/grouped_wands.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand.h"
#include "level/wand/wand_animation.h"
#include "level/wand/wave_wand.h"
#include "shell/game/game_manager.h"

namespace {

/// Where the wave's clip starts the pivot.
const Vec3 kWavePivot(0, 5.4307f, 0);

int CountUsableWands() {
  const std::vector<Ref<Wand>>& wands = MeshAssets::Instance()->wands;
  return static_cast<int>(std::ranges::count_if(wands, [](Ref<Wand> wand) { return wand->IsUsable(); }));
}

/// Over a second. The cauldron's light may go with its level before that has passed.
void CrossFade(Ref<Light> from, Ref<Light> to) {
  to->SetEnabled(true);
  const auto blend = [from, to](float t) {
    if (from) {
      from->intensity = 1 - t;
    }
    if (to) {
      to->intensity = t;
    }
  };
  RoutineHelper::Lerp(1, blend, [from] {
    if (from) {
      from->SetEnabled(false);
    }
  });
}

}  // namespace

// With fewer than two usable wands there is nothing to choose, so the wave starts with the present
// wand. The hint isn't marked as seen on that path and still appears at the first real choice.
void Level::OfferWands() {
  if (CountUsableWands() < 2) {
    StartWaveWand();
    return;
  }
  if (!PlayerData::HasSeenWandSelectTutorial()) {
    Hints()->ShowTutorial(UI_Tutorial::TutorialID::SelectWand);
    PlayerData::SetHasSeenWandSelectTutorial(true);
  }
  const Vec3 table = ingredientAnimation->Anchor(IngredientPosition::TablePosition)->Position();
  groupedWands = Instantiate(LevelAssets::Instance()->groupedWandsPrefab, table, Quat(), Owner());
  groupedWands->SetupWands();
  groupedWands->StartGroup(WhileAlive([this](Ref<Wand> selected) { ChoseWand(selected); }));
}

void Level::ChoseWand(Ref<Wand> selected) {
  Hints()->HideTutorials();
  // The holder has to be in its wave pose before the grip is turned into a world position below,
  // or the chosen wand would fly to the wrong place.
  PutWandAtWavePosition();
  wand->wandPivot->SetLocalPosition(kWavePivot);

  // Dividing by the group's scale undoes the resizing for the tray: at a group scale of 0.5, a
  // wand of scale 0.5 grows back to 1. It takes as long as the move, so both end together.
  const Vec3 trayScale = selected->Owner()->LocalScale();
  RoutineHelper::LerpVector3(trayScale, trayScale / GroupedWands::wandScaleInGroup,
                             wandAnimation->FindMove(WandPosition::WavePosition)->moveDuration,
                             WhileAlive([selected](Vec3 scale) { selected->Owner()->SetLocalScale(scale); }));

  const Vec3 grip = MeshAssets::GetWand(selected->Name())->Owner()->LocalPosition();
  wandAnimation->Move(selected->rb, WandPosition::WavePosition, wand->wandPivot->TransformPoint(grip), Quat(),
                      WhileAlive([this, selected] {
                        // Placed once more on arrival, so the wave begins at the anchor even if
                        // the holder has shifted meanwhile.
                        PutWandAtWavePosition();
                        wand->UpdateWand(selected);
                        StartWaveWand();
                      }));
  Destroy(wand->wand);
}

void Level::PutWandAtWavePosition() {
  const Ref<SceneObject> anchor = wandAnimation->Anchor(WandPosition::WavePosition);
  wand->rb->SetPosition(anchor->Position());
  wand->rb->SetRotation(anchor->Rotation());
}

void Level::StartWaveWand() {
  SetLevelStep(LevelSteps::TapWand);
  IngameDisplay()->SetInstructionText("Tap wand on the pot 3 times!");
  const Ref<WaveWand> wave = wand->Owner()->Add<WaveWand>();
  CrossFade(GameManager::Instance()->mainLight, cauldron->cauldronLight);
  Hints()->ShowTutorial(UI_Tutorial::TutorialID::WandHold);
  wave->StartWave(WhileAlive([this] { EndedWave(); }));
}

// Smoke comes at once, camera and light after half a second, and the interstitial after three,
// when the one-second light fade is long over. Hatch waits for the interstitial and carries its
// own WhileAlive, because the level may go while that is showing.
void Level::EndedWave() {
  SetLevelStep(LevelSteps::Prize);
  cauldron->ActivateSmoke();
  RoutineHelper::DelayedCall(0.5f, WhileAlive([this] {
                               CameraPositions::LerpPosition(CameraPositions::CameraPosition::CauldronSmoke,
                                                             0.8f);
                               CrossFade(cauldron->cauldronLight, GameManager::Instance()->mainLight);
                             }));
  CanvasController::ClosePanel(CanvasController::Panels::Ingame);
  const Action hatch = WhileAlive([this] { Hatch(); });
  RoutineHelper::DelayedCall(
      3, WhileAlive([hatch] { GameManager::Instance()->ShowInterstitial("MidLevel_Interstitial", hatch); }));
}
