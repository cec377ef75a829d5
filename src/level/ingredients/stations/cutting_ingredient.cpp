/*
 * Turns the held pointer into knife strokes and counts the cuts. GrabIngredient enables the
 * component and starts the move to the table, whose end sets the state to Cutting; until then
 * OnFrame does nothing. From there each frame takes the input, advances the stroke, poses the
 * knife and, if the stroke has just landed, cuts. The stroke that brings the count to totalCuts
 * ends in FinishedCutting.
 */
#include "level/ingredients/stations/cutting_ingredient.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/cuttable.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "foundation/audio/audio_manager.h"
#include "level/content/curve_manager.h"
#include "level/ingredients/stations/knife.h"

namespace {

constexpr float kCueGap = 0.25f;

// The knife's pose, from the station's origin.
constexpr float kLowHeight = 0.35f;
constexpr float kRaisedHeight = 0.75f;
constexpr float kHeelZ = -1.29f;
constexpr float kRaisedPitch = -35;
constexpr float kYawPerUnit = 5;

}  // namespace

void CuttingIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("cuttingBoard", cuttingBoard);
  fields.Value("knife", knife);
  fields.Value("ingredient", ingredient);
  fields.Value("downSpeed", downSpeed);
  fields.Value("upSpeed", upSpeed);
  fields.Value("totalCuts", totalCuts);
  fields.Value("xLimit", xLimit);
}

void CuttingIngredient::OnCreate() {
  StationIngredient::OnCreate();
  SetEnabled(false);
  knife->Owner()->SetActive(false);
  cuttingBoard->Owner()->SetActive(false);
  easeInOut = CurveManager::GetCurve("EaseInOut");
  easeIn = CurveManager::GetCurve("EaseIn");
  easeOut = CurveManager::GetCurve("EaseOut");
  cutPieces = {ingredient};
  cuttingBoardAnim = cuttingBoard->Get<Animator>();
  cuttingBoardAnim->SetEnabled(false);
  ingredient->Owner()->GetOrAdd<CutMassSharer>();
}

// The list is static and so shared by all stations, hence the fresh start with this one's
// ingredient. The parent is noted before the station is handed to the level, because TakeBoardAway
// puts it back.
void CuttingIngredient::GrabIngredient(Action released, Action completed) {
  cutPieces = {ingredient};
  grabParent = Owner()->Parent();
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  SetEnabled(true);
  MoveInCuttingBoard();
}

void CuttingIngredient::EndedIngredient() {
  Get<Collider>()->SetEnabled(false);
  StationIngredient::EndedIngredient();
}

void CuttingIngredient::OnFrame() {
  if (cuttingState == CuttingState::Cutting) {
    UpdateKnifeMovement();
  }
}

void CuttingIngredient::UpdateKnifeMovement() {
  if (Input::PointerPressed()) {
    isPressing = true;
    lastMousePos = GetWorldInputPos();
  }
  if (isPressing && Input::PointerHeld()) {
    HoldKnife();
  } else if (isPressing) {
    // Letting go resets the cue alone. A stroke under way still runs to its end.
    isPressing = false;
    state = false;
    time = 0;
  }

  const bool cuts = chopping && AdvanceStroke();
  // The pose comes before the cut, because AttemptCut reads the blade from the knife's pivots.
  UpdateWantedKnifePivot();
  knife->Owner()->SetLocalPosition(wantedPos);
  knife->Owner()->SetRotation(wantedRot);
  if (cuts) {
    ++cutCount;
    knife->AttemptCut();
  }
}

void CuttingIngredient::HoldKnife() {
  const Vec3 point = GetWorldInputPos();
  // Moves by the pointer's change, not to its place, so the knife does not jump when pressed.
  wantedX = Clamp(wantedX + point.x - lastMousePos.x, -xLimit, xLimit);
  lastMousePos = point;

  if (!state) {
    state = true;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_cut);
  }
  time += Clock::DeltaTime();
  if (time > kCueGap) {
    state = false;
    time = 0;
  }

  if (!chopping) {
    chopping = true;
    choppingDirection = downSpeed;
    choppingProgress = 0;
  }
}

// At the default speeds the knife takes 1 / 5 = 0.2 seconds down and 1 / 2 = 0.5 up. The count is
// checked only at the top, so the last stroke lifts the knife clear before the station moves on.
bool CuttingIngredient::AdvanceStroke() {
  choppingProgress += Clock::DeltaTime() * choppingDirection;
  if (choppingDirection > 0 && choppingProgress > 1) {
    choppingDirection = -upSpeed;
    return true;
  }
  if (choppingDirection < 0 && choppingProgress < 0) {
    chopping = false;
    if (cutCount >= totalCuts) {
      FinishedCutting();
    }
  }
  return false;
}

void CuttingIngredient::UpdateWantedKnifePivot() {
  // Takes off the overshoot of a long frame: a progress of 1.08 becomes 1, and the way up starts
  // exactly at the board.
  choppingProgress = Clamp01(choppingProgress);
  const float raised = (choppingDirection > 0 ? easeIn : easeOut).Evaluate(1 - choppingProgress);
  wantedPos = Vec3(wantedX, Lerp(kLowHeight, kRaisedHeight, raised), kHeelZ);
  wantedRot = Euler(raised * kRaisedPitch, wantedX * kYawPerUnit, 0);
}

// A ray that misses the table, as one parallel to it, leaves the knife where it is rather than throw it to
// the camera's side.
Vec3 CuttingIngredient::GetWorldInputPos() const {
  return PointerOnTable().value_or(lastMousePos);
}
