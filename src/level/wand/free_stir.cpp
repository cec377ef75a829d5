/*
 * Turns pointer movement into spoon movement and tilt, frame by frame, while a press that began
 * with RayCastUtil's check is held. The canStir flag gates all of it. The sound loop starts with
 * the first held frame and ends on release or when stirring is stopped.
 */
#include "level/wand/free_stir.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/input/ray_cast_util.h"

namespace {

constexpr float kUnitsPerScreen = 8;
constexpr float kMaxOffset = 2;
constexpr float kTiltPerUnit = 8;
constexpr float kMaxTilt = 15;

}  // namespace

void FreeStir::Describe(Fields& fields) {
  fields.Value("oldStirTool", oldStirTool);
  fields.Value("spoon", spoon);
  fields.Value("spoonRotationOffset", spoonRotationOffset);
}

void FreeStir::OnFirstFrame() {
  Init();
  canStir = true;
}

void FreeStir::Init() {
  oldStirTool->SetActive(false);
  spoon->SetActive(true);
}

void FreeStir::RemoveSpoon() {
  spoon->SetActive(false);
  oldStirTool->SetActive(true);
}

void FreeStir::StopStirring() {
  canStir = false;
  StopSound();
}

void FreeStir::OnFrame() {
  if (!canStir) {
    return;
  }
  const Vec2 pointer = Input::PointerPosition();
  if (RayCastUtil::IsMouseDown()) {
    isPressing = true;
    StartStirHaptic();
    // Makes the first movement of a press zero, so the spoon does not jump towards a new touch.
    lastInput = pointer;
  }
  if (isPressing && Input::PointerHeld()) {
    // The flag lets the loop start once per press; StopSound clears it for the next.
    if (!std::exchange(audioIsPlaying, true)) {
      a = SoundManager::PlayLooping("Stirring", 1, 0);
    }
    MoveSpoonBy(pointer - lastInput);
  }
  if (isPressing && Input::PointerReleased()) {
    isPressing = false;
    StopStirHaptic();
    StopSound();
  }
  lastInput = pointer;
}

void FreeStir::MoveSpoonBy(Vec2 pixels) {
  const float dx = pixels.x / static_cast<float>(Screen::Width()) * kUnitsPerScreen;
  // Depth moves twice as far as width: a drag over a quarter of the screen's height gives 4 units,
  // the whole way from -2 to 2.
  const float dz = pixels.y / static_cast<float>(Screen::Height()) * kUnitsPerScreen * 2;
  const Vec3 position = spoon->LocalPosition();
  spoon->SetLocalPosition({Clamp(position.x + dx, -kMaxOffset, kMaxOffset), position.y,
                           Clamp(position.z + dz, -kMaxOffset, kMaxOffset)});
  // The tilt adds up from movement, not from position: 0.5 units to the right takes 4 off z. It
  // still changes while the spoon is held at its edge.
  lRot.z = Clamp(lRot.z - kTiltPerUnit * dx, -kMaxTilt, kMaxTilt);
  lRot.x = Clamp(lRot.x + kTiltPerUnit * dz, -kMaxTilt, kMaxTilt);
  spoonRotationOffset->SetLocalEulerAngles(lRot);
}

void FreeStir::StopSound() {
  if (a) {
    a->StopSound();
  }
  // The source goes back to its pool, where another sound may take it.
  a = nullptr;
  audioIsPlaying = false;
}
