/*
 * Drives the crushing, between the arrival and the emptying that mortar_ingredient_moves.cpp
 * handles. StartCrushing opens this phase and needs `pestleStartPos` to be set. OnFrame reads the
 * pointer and writes `wantedPos` and `progress`; OnPhysicsStep moves the pestle's body there and
 * tilts it. MortarBreakable reads the static `isCrushing` to decide whether blows count. When
 * `progress` passes 1, StopCrushing ends the phase and schedules MortarComplete a second later.
 */
#include "level/ingredients/stations/mortar_ingredient.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/camera/camera_positions.h"
#include "level/content/curve_manager.h"
#include "level/ingredients/stations/mortar_breakable.h"
#include "shell/screens/ui_ingame.h"

namespace {

constexpr int kWallSegments = 8;
// Time with the pointer held. Letting go pauses the progress but doesn't reset it, so a full crush
// takes four strokes' time.
constexpr float kCrushSeconds = 3;
constexpr float kStrokeSeconds = 0.75f;
/// The share of a stroke after which the pestle strikes.
constexpr float kStrikePhase = 0.15f;
/// How far from the bowl's middle the pestle may go.
constexpr float kPestleReach = 0.9f;
/// The crush cue starts at the first of these world heights of the pestle, and stops at the second.
constexpr float kCueStartHeight = 2.4f;
constexpr float kCueStopHeight = 2.5f;

// Starts 10 units above the point, so a point inside or under the surface still finds its top.
// Empty when the ray misses; callers then keep their previous value.
std::optional<RayHit> CastDownOnto(Ref<Collider> collider, Vec3 point) {
  return collider->CastRay({point + kUp * 10.0f, -kUp}, 999);
}

}  // namespace

void MortarIngredient::Describe(Fields& fields) {
  StationIngredient::Describe(fields);
  fields.Value("pestle", pestle);
  fields.Value("bowlCollider", bowlCollider);
  fields.Value("bowlRb", bowlRb);
  fields.Value("sphereCollider", sphereCollider);
  fields.Value("ingredientRb", ingredientRb);
  fields.Value("bowlBoxCollider", bowlBoxCollider);
  fields.Value("lidCollider", lidCollider);
  fields.Value("breakingFXDust", breakingFXDust);
  fields.Value("breakingFXDebris", breakingFXDebris);
}

void MortarIngredient::OnCreate() {
  StationIngredient::OnCreate();
  SetEnabled(false);
  // MortarComplete destroys both bodies, but their objects are still moved afterwards.
  pestleTransform = pestle->Owner();
  bowlTransform = bowlRb->Owner();
  pestleStartRot = pestleTransform->LocalRotation();
  breakable = Owner()->GetInChildren<MortarBreakable>();
  breakable->Init();
  BuildWalls();
  easeInOut = CurveManager::GetCurve("EaseInOut");
  pestleAc = CurveManager::GetCurve("MortarPestle");
  bowlTransform->SetActive(false);
}

void MortarIngredient::OnDestroy() {
  // A level that is left in mid-stroke must not leave the next mortar crushing.
  if (isPressing && mortarState == MortarState::Mortar) {
    // The flag is shared by all mortars, so one that isn't in mid-stroke leaves it alone.
    isCrushing = false;
  }
}

void MortarIngredient::BuildWalls() {
  walls = {bowlBoxCollider};
  for (int i = 1; i < kWallSegments; ++i) {
    // Segment 0 is the original; copy 3, for instance, is turned by 135 degrees. All share one
    // position, so the ring forms only if the segment's shape sits off its pivot.
    const Quat turn = Euler(0, 360.0f * static_cast<float>(i) / kWallSegments, 0);
    walls.push_back(
        Instantiate(bowlBoxCollider, bowlBoxCollider->Position(), turn, bowlBoxCollider->Parent()));
  }
}

void MortarIngredient::EndedIngredient() {
  Get<Collider>()->SetEnabled(false);
  StationIngredient::EndedIngredient();
}

void MortarIngredient::StartCrushing() {
  ShowHint(UI_Tutorial::TutorialID::mortarAndPestle);
  wantedPos = pestleStartPos;
  mortarState = MortarState::Mortar;
  // Must precede WakeUp, which enters the lump in the list that this empties.
  MortarBreakable::ClearAwakables();
  breakable->WakeUp(Vec3(0), Vec3(0));
  SetEnabled(true);
}

void MortarIngredient::OnFrame() {
  if (mortarState == MortarState::Mortar) {
    UpdateMortar();
  }
}

// A press counts only if it starts on the table; one that starts elsewhere rests the pestle until
// the next press. If a held pointer slides off the table, neither branch runs, so the pestle's
// target and the progress stand still.
void MortarIngredient::UpdateMortar() {
  const std::optional<Vec3> point = PointerOnTable();
  if (Input::PointerPressed()) {
    if (point && !isPressing) {
      pressTime = 0;
      isCrushing = true;
      isPressing = true;
      lastPress = *point;
    }
  } else if (!isPressing || !Input::PointerHeld()) {
    Rest();
  } else if (point) {
    Pound(*point);
  }
}

void MortarIngredient::Pound(Vec3 point) {
  HideHints();
  AdvanceProgress();

  // Adds the pointer's movement to the pestle's present offset from the bowl's middle. At 0.8 to
  // the right, a move of 0.3 more gives 1.1, which is cut to the reach of 0.9.
  const Vec3 offset = ProjectOnPlane(point - lastPress + pestle->Position() - bowlRb->Position(), kUp);
  Vec3 target = bowlRb->Position() + ClampLength(offset, kPestleReach);
  target.y = pestle->Position().y;
  lastPress = point;
  if (const std::optional<RayHit> hit = CastDownOnto(bowlCollider, target)) {
    bowlY = hit->point.y;
  }

  // Place within the stroke, from 0 to 1: 0.9 seconds of pressing is 0.15 into the second stroke,
  // so 0.2.
  const float phase = Repeat(pressTime, kStrokeSeconds) / kStrokeSeconds;
  RaiseDust(phase);
  // The curve's 0 is the rest height and its 1 the bowl's surface under the pestle.
  wantedPos = Vec3(target.x, Lerp(pestleStartPos.y, bowlY, pestleAc.Evaluate(phase)), target.z);
  if (progress > 1) {
    StopCrushing();
  }
}

void MortarIngredient::AdvanceProgress() {
  pressTime += Clock::DeltaTime();
  progress += Clock::DeltaTime() / kCrushSeconds;
  // Falls at the rate at which progress grows, so a gap of 0.025 to 0.05 means a tap every 0.075
  // to 0.15 seconds.
  progressToNextHaptic -= Clock::DeltaTime() / kCrushSeconds;
  if (pressTime > 0.2f && progressToNextHaptic < 0) {
    progressToNextHaptic = Random().Float(0.025f, 0.05f);
    QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::LightImpact);
  }
  UpdateProgressUI(progress);
}

// Fires once per stroke, on the first frame past the strike; the early part of the next stroke
// arms it again.
void MortarIngredient::RaiseDust(float phase) {
  if (phase < kStrikePhase) {
    playDustFx = true;
  } else if (playDustFx) {
    playDustFx = false;
    breakingFXDebris->Emit(12);
    breakingFXDust->Emit(25);
  }
}

void MortarIngredient::Rest() {
  ShowHint(UI_Tutorial::TutorialID::mortarAndPestle);
  playDustFx = true;
  pressTime = 0;
  isCrushing = false;
  isPressing = false;
  const Vec3 bowl = bowlRb->Position();
  // Back over the bowl's middle at 5 units a second, upright at 180 degrees a second.
  wantedPos = MoveTowards(wantedPos, Vec3(bowl.x, pestleStartPos.y, bowl.z), 5 * Clock::DeltaTime());
  wantedRotation = RotateTowards(wantedRotation, Quat(), 180 * Clock::DeltaTime());
}

void MortarIngredient::StopCrushing() {
  ingame->HideIngredientProgressBar();
  ingame->HideIngredientProgressBarCauldron();
  CameraPositions::LerpPosition(CameraPositions::CameraPosition::Start, 1);
  isCrushing = false;
  SetEnabled(false);
  mortarState = MortarState::Wait;
  After(1, [this] { MortarComplete(); });
}

void MortarIngredient::OnPhysicsStep() {
  if (mortarState != MortarState::Mortar) {
    return;
  }
  pestle->MoveTo(wantedPos);
  LogInfo(Format("({0}, {1}, {2})", wantedPos.x, wantedPos.y, wantedPos.z));
  UpdateCrushCue();
  if (const std::optional<RayHit> hit = CastDownOnto(sphereCollider, wantedPos)) {
    // Mirrors the slope sideways, so the handle leans against the surface's normal. The extra 90
    // degrees lay the pestle's own up axis, not its forward axis, along that direction.
    const Vec3 handle(-hit->normal.x, hit->normal.y, -hit->normal.z);
    wantedRotation = Lerp(wantedRotation, LookRotation(handle) * Euler(90, 0, 0), 0.5f);
  }
  pestle->TurnTo(wantedRotation);
}

void MortarIngredient::UpdateCrushCue() {
  // Between the two heights the cue keeps its state, so a pestle hovering near one of them doesn't
  // switch it on and off each step.
  if (state ? wantedPos.y >= kCueStopHeight : wantedPos.y <= kCueStartHeight) {
    state = !state;
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_crush, state);
  }
}
