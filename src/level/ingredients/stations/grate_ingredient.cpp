/*
 * Lets the pointer rub food over a grater until its progress passes 1. GrabIngredient starts two
 * moves at once: the station's travel, which sets the state to Grating, and BringGrater's tween,
 * which enables the component; rubbing needs both to have ended. Each frame then turns pointer
 * movement into position and progress, lowers the food by that progress, and at the end Complete
 * releases the shavings and sends the station off.
 */
#include "level/ingredients/stations/grate_ingredient.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/camera/camera_positions.h"
#include "foundation/input/ray_cast_util.h"
#include "level/flow/level.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"

namespace {

/// The most that the pointer counts for in one frame, in screen heights.
constexpr float kLongestRub = 0.05f;
constexpr float kUnitsPerScreenHeight = 15;
constexpr float kProgressPerUnit = 0.015f;
constexpr float kCueSeconds = 0.4f;

// The pointer's up and down become z, while the height stays as it is.
Vec3 ShiftedOnGrater(Vec3 position, Vec2 shift) {
  return {Clamp(position.x + shift.x, -3, 3), position.y, Clamp(position.z + shift.y, -1, 1)};
}

}  // namespace

void GrateIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("grater", grater);
  fields.Value("ingredient", ingredient);
  fields.Value("ingredientMin", ingredientMin);
  fields.Value("ingredientMax", ingredientMax);
  fields.Value("pfxPlane", pfxPlane);
  fields.Value("gratingPfx", gratingPfx);
}

void GrateIngredient::OnCreate() {
  StationIngredient::OnCreate();
  SetEnabled(false);
  grater->SetActive(false);
  gratingPfx->Owner()->SetActive(false);
}

void GrateIngredient::GrabIngredient(Action released, Action completed) {
  StationIngredient::GrabIngredient(std::move(released), std::move(completed));
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Grating, 0.5f);
  Travel({PotCenter().x, CarryHeight(), PotCenter().z}, [this] { grateState = GrateState::Grating; });
  BringGrater();
}

void GrateIngredient::BringGrater() {
  const Vec3 ingrStartP = ingredient->LocalPosition();
  const Quat ingrStartR = ingredient->Rotation();
  // Minus the bottom's offset puts the bottom at the parent's origin: an offset of -0.5 gives a
  // height of 0.5.
  const Vec3 ingrEndP = -ingredientMin->LocalPosition();
  const Quat ingrEndR = Quat();
  // Set before the first OnFrame, which would otherwise place the food at zero.
  wantedLp = actualLp = ingrEndP;
  const Vec3 graterEnd = grater->LocalPosition();
  const Vec3 graterStart = graterEnd + Vec3(10, 0, 0);
  grater->SetActive(true);
  Tween(
      TableMoveSeconds() + 0.1f, Even(),
      [=, this](float t) {
        ingredient->SetLocalPosition(Lerp(ingrStartP, ingrEndP, t));
        ingredient->SetLocalRotation(Lerp(ingrStartR, ingrEndR, t));
        grater->SetLocalPosition(Lerp(graterStart, graterEnd, t));
      },
      [this] {
        SetEnabled(true);
        StartShavings();
      });
}

void GrateIngredient::StartShavings() {
  pfxPlane->SetPosition(Level::Current()->liquid->Owner()->Position());
  gratingPfx->Owner()->SetPosition(ingredient->Position());
  gratingPfx->Owner()->SetActive(true);
  // Starts afresh, without particles left from before the emitter was moved.
  gratingPfx->Stop();
  gratingPfx->Clear();
  gratingPfx->Play();
  gratingPfx->SetEmitting(true);
}

void GrateIngredient::OnFrame() {
  if (grateState == GrateState::Grating) {
    UpdateGrating();
  }
}

void GrateIngredient::UpdateGrating() {
  if (RayCastUtil::IsMouseDown()) {
    isPressing = true;
    // The first frame only notes the pointer, so a press moves nothing by itself. A hold that
    // began before grating does not count until the pointer is pressed again.
    lastInput = GetInput();
  } else if (isPressing && Input::PointerHeld()) {
    Rub();
    KeepCueGoing();
  } else if (isPressing) {
    isPressing = false;
    time = 0;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_grind, false);
  }

  // Points from the top to the bottom. With these at 0.5 and -0.5 the full sink is -1, and a
  // progress of 0.5 lowers the food by 0.5.
  const Vec3 fullSink = ingredientMin->LocalPosition() - ingredientMax->LocalPosition();
  ingredient->SetLocalPosition(wantedLp + fullSink * Clamp01(progress));
  gratingPfx->Owner()->SetLocalPosition(wantedLp);
  // Last, because it gives the shavings another parent, and so their local position another meaning.
  if (progress > 1) {
    Complete();
  }
}

// A pointer leap of 0.2 screen heights counts as 0.05, which is 0.05 * 15 = 0.75 units and 0.75 *
// 0.015 = 0.01125 progress. Even the fastest rubbing thus takes 89 frames to pass 1.
void GrateIngredient::Rub() {
  const Vec2 input = GetInput();
  const Vec3 rest =
      ShiftedOnGrater(actualLp, ClampLength(input - lastInput, kLongestRub) * kUnitsPerScreenHeight);
  // Measured after the clamp, so pushing on against the grater's edge earns no progress.
  const float moved = Distance(actualLp, rest);
  lastInput = input;

  progress += moved * kProgressPerUnit;
  deltaToNextHaptic -= moved * kProgressPerUnit;
  if (deltaToNextHaptic <= 0) {
    // At 0.015 progress a unit, the next pulse comes after a third of a unit to one unit of
    // rubbing.
    deltaToNextHaptic = Random().Float(0.005f, 0.015f);
    QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::LightImpact);
  }
  actualLp = rest;
  // The shake goes into wantedLp alone. In actualLp it would add up from frame to frame and count
  // as rubbing.
  wantedLp = ShiftedOnGrater(rest, Random().InsideUnitCircle() * Clamp01(moved));
  UpdateProgressUI(progress);
}

void GrateIngredient::KeepCueGoing() {
  if (!state) {
    state = true;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_grind, true);
  }
  // Time runs only once the progress has changed since the last mark, so a pointer held still does
  // not start the cue again.
  if (jindu == progress) {
    return;
  }
  time += Clock::DeltaTime();
  if (time >= kCueSeconds) {
    state = false;
    time = 0;
    jindu = progress;
  }
}

void GrateIngredient::Complete() {
  // Keeps OnFrame from completing a second time while the station waits and leaves.
  SetEnabled(false);
  for (const Ref<ParticleEmitter>& emitter : gratingPfx->Owner()->GetAllInChildren<ParticleEmitter>()) {
    emitter->SetEmitting(false);
    emitter->SetDestroyOnStop(true);
    // Handed to the level so that shavings still falling outlast the station's exit.
    HandToLevel(emitter->Owner());
    MoveSpoon::toDelete.push_back(emitter->Owner());
  }
  After(0.5f, [this] { Move(IngredientPosition::ExitPosition, Guarded([this] { EndedIngredient(); })); });
}

// Both axes are divided by the height, so a rub of equal length counts the same sideways as
// upwards.
Vec2 GrateIngredient::GetInput() {
  return Input::PointerPosition() / Screen::Size().y;
}
