/*
 * Runs the waving mini-game from StartWave to Finish. Physics steps read the pointer: while it is
 * held they build up charge speed and shift the wanted pose, which the rigid body follows by
 * halves. Frames ease the animator's progress toward the charge, tap the pot at each threshold
 * passed and give the cauldron its glow. After the last tap the component disables itself, and
 * Finish follows a quarter of a second later. StartWave has to come first, as it sets the middle
 * of the travel and the effects that the later steps use.
 */
#include "level/wand/wave_wand.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/effects/feedback_manager.h"
#include "foundation/effects/particle_system_exstensions.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/routines/routine_helper.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/flow/magic_manual.h"
#include "level/liquid/bubble_object.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand_animation.h"
#include "level/wand/wand_magic.h"
#include "shell/game/game_manager.h"

namespace {

constexpr const char* kWaveProgress = "WaveProgress";
/// The charges at which the wand taps the pot.
constexpr float kTaps[] = {0.33f, 0.66f, 1};
constexpr int kTapCount = std::size(kTaps);
/// Together these make a full charge take about 2.5 seconds.
constexpr float kChargeAcceleration = 3;
// While the pointer is held the speed settles at 3 * step / (1 - 0.85), which is 20 * step. With a
// step of 0.02 s that makes 0.4 a second, hence the 2.5 seconds.
constexpr float kChargeDecayPerStep = 0.85f;

/// In degrees, at the end of the wand's upright travel.
constexpr float kMaxTilt = 15;

constexpr float kSecondsBetweenSparks = 0.5f;
constexpr float kSlowestStroke = 0.001f;
// In world units for one physics step: at a sensitivity of 45 and a screen 1080 pixels high, a
// pointer move of 6 pixels.
constexpr float kQuickStroke = 0.25f;
constexpr size_t kRememberedStrokes = 5;

void Tint(Ref<ParticleEmitter> effect, Color color) {
  for (const Ref<ParticleEmitter>& emitter :
       effect->Owner()->GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
    emitter->SetStartColor(color);
  }
}

Ref<ParticleEmitter> AddBubbles(Ref<ParticleEmitter> bubblesTemplate) {
  const Ref<Liquid> liquid = Level::Current()->liquid;
  const Ref<ParticleEmitter> bubbles = Instantiate(bubblesTemplate, liquid->Owner());
  bubbles->Get<BubbleObject>()->SetColours(liquid->GetCurrentColor());
  return bubbles;
}

}  // namespace

void WaveWand::StartWave(Action completed) {
  const Ref<Level> level = Level::Current();
  FetchAnimator();
  ingame = IngameDisplay();
  onComplete = std::move(completed);
  rb = Get<RigidBody>();
  const Ref<SceneObject> anchor = level->wandAnimation->Anchor(WandPosition::WavePosition);
  startPos = anchor->Position();
  wantedPos = startPos;
  wantedRot = anchor->Rotation();

  wandSparks = Instantiate(MeshAssets::Instance()->wandSpark, Owner()->FindChild("WandPivot"));
  wandSparks->Owner()->SetLocalPosition({0, 0, 1});
  magicFX = level->wand->Owner()->GetInChildren<WandMagic>()->Get<ParticleEmitter>();
  Tint(wandSparks, level->cauldron->vfxColor);
  Tint(magicFX, level->cauldron->vfxColor);
  GameManager::Instance()->MiniLevelStarted("tap wand");
}

// An animator already on the object keeps its controller. When OnFrame calls this in mid-wave, the
// shown progress restarts at 0 and climbs back to currentProgressWanted, which is kept.
void WaveWand::FetchAnimator() {
  anim = Get<Animator>();
  if (!anim) {
    anim = Owner()->Add<Animator>();
    anim->SetController(LevelAssets::Instance()->waveWandAnimController);
  }
  anim->SetFloat(kWaveProgress, 0);
  anim->SetEnabled(true);
}

// The magic cue loops, and its player outlives the level: a wand destroyed while the pointer is down,
// as when the level is left mid-wave, would otherwise leave it playing for good.
void WaveWand::OnDestroy() {
  SetMagicSound(false);
}

// The decay comes before Hold adds its part. After a release the speed shrinks step by step
// instead of stopping, so the charge creeps on a little and never falls.
void WaveWand::OnPhysicsStep() {
  currentProgressSpeed *= kChargeDecayPerStep;
  if (!isPressing) {
    if (!RayCastUtil::IsOverUI() && (RayCastUtil::IsMouseDown() || RayCastUtil::IsMouseHold())) {
      Press();
    }
  } else if (Input::PointerHeld()) {
    Hold();
  } else {
    Release();
  }
  currentProgressWanted += currentProgressSpeed * Clock::kPhysicsStep;
  if (!rb) {
    rb = Get<RigidBody>();
  }
  rb->MoveTo(Lerp(rb->Position(), wantedPos, 0.5f));
  rb->TurnTo(Lerp(rb->Rotation(), wantedRot, 0.5f));
}

void WaveWand::Press() {
  Hints()->HideTutorials();
  isPressing = true;
  // Without this the first stroke would be measured from where the last press ended, and the wand
  // would jump.
  lastPress = Input::PointerPosition();
  deltas.clear();
  SetMagicSound(true);
}

void WaveWand::Hold() {
  currentProgressSpeed += kChargeAcceleration * Clock::kPhysicsStep;
  ParticleSystemExstensions::PlayAllParticles(magicFX);
  const Vec2 pointer = Input::PointerPosition();
  // Divided by the screen height, a stroke does not depend on the resolution: 108 pixels of 1080
  // give 0.1 * 45 = 4.5 units.
  const Vec3 stroke((pointer - lastPress) / static_cast<float>(Screen::Height()) * sensitivity, 0);
  lastPress = pointer;
  // Must run before the stroke joins deltas, as it is compared with the ones before it.
  SparkOnStroke(stroke);
  Steer(stroke);
  deltas.push_back(stroke);
  if (deltas.size() > kRememberedStrokes) {
    deltas.erase(deltas.begin());
  }
}

void WaveWand::Release() {
  isPressing = false;
  ParticleSystemExstensions::StopEmissionAllParticles(magicFX);
  Hints()->ShowTutorial(UI_Tutorial::TutorialID::WandHold);
  SetMagicSound(false);
}

void WaveWand::SparkOnStroke(Vec3 stroke) {
  if (Clock::Time() - lastSparkTime <= kSecondsBetweenSparks || deltas.empty() ||
      Length(stroke) <= kSlowestStroke) {
    return;
  }
  // Negative when the stroke points more than 90 degrees away from the sum of the remembered ones:
  // after (1, 0), a stroke of (-0.1, 0.2) gives -0.1 and counts as a turn.
  const bool turnedBack = Dot(std::accumulate(deltas.begin(), deltas.end(), Vec3(0)), stroke) < 0;
  if (turnedBack || Length(stroke) > kQuickStroke) {
    PlayWandSparks();
    lastSparkTime = Clock::Time();
  }
}

void WaveWand::Steer(Vec3 stroke) {
  const Vec3 offset = wantedPos + stroke - startPos;
  const float x = Clamp(offset.x, -maxRadiusX, maxRadiusX);
  const float floor = Level::Current()->cauldron->GetTapY(x / maxRadiusY) - startPos.y;
  // The pot's height is applied after the radius, so it wins where the two disagree.
  const float y = std::max(Clamp(offset.y, -maxRadiusY, maxRadiusY), floor);
  // With the default radii, y = 5 tilts by 15 degrees and x = 2 by 15 * 2 / 5 = 6.
  wantedRot = Euler(-90, 0, 0) * Euler(-kMaxTilt * y / maxRadiusY, 0, -kMaxTilt * x / maxRadiusY);
  // The limited position is stored, so a pull past the edge is not saved up and turning back moves
  // the wand at once.
  wantedPos = {startPos.x + x, startPos.y + y, wantedPos.z};
}

void WaveWand::OnFrame() {
  if (!anim) {
    FetchAnimator();
  }
  currentProgressActual = Lerp(anim->GetFloat(kWaveProgress), currentProgressWanted, 0.5f);
  anim->SetFloat(kWaveProgress, currentProgressActual);
  // A loop, as one frame can pass two thresholds: going from 0.3 to 0.7 taps twice.
  while (progress < kTapCount && currentProgressActual > kTaps[progress]) {
    TapCauldron();
  }
  Level::Current()->cauldron->UpdateGlow(currentProgressActual);
  if (progress == kTapCount) {
    SetEnabled(false);
    // Disabled, the wave sees no release, and the looping cue of a pointer still held would play on.
    SetMagicSound(false);
    RoutineHelper::DelayedCall(0.25f, WhileAlive([this] { Finish(); }));
  }
}

void WaveWand::TapCauldron() {
  const Ref<Level> level = Level::Current();
  if (progress == 0) {
    level->wandBubblesFirstTap = AddBubbles(MeshAssets::Instance()->wandBubbles_firstTap);
  } else if (progress == 1) {
    level->wandBubblesSecondTap = AddBubbles(MeshAssets::Instance()->wandBubbles_secondTap);
  }
  Hints()->HideTutorials();
  // The manual gets the index before it rises: 0, 1, then 2.
  level->magicManual->Tap(progress);
  ++progress;
  PlayWandSparks();
}

void WaveWand::PlayWandSparks() {
  wandSparks->Play();
  FeedbackManager::CameraShake3D(0.25f, 0.1f, 5);
  QuillfernExtension::HapticFeedbackController::TriggerHaptics(HapticPreset::MediumImpact, false);
}

// Passes on changes alone, so turning the sound off twice, as the last frame and OnDestroy may do,
// reaches the audio manager once.
void WaveWand::SetMagicSound(bool on) {
  if (std::exchange(state, on) != on) {
    ZNTOOL::AudioManager::OpenPlay(AudioType::mix_magic, on);
  }
}

void WaveWand::Finish() {
  ingame->HideIngredientProgressBar();
  GameManager::Instance()->MiniLevelCompleted();
  CallOnce(onComplete);
  Level::Current()->wandAnimation->Move(rb, WandPosition::ExitPosition);
  // A pointer held through the last tap never gets to Release, so the emission is stopped here.
  ParticleSystemExstensions::StopEmissionAllParticles(magicFX);
}
