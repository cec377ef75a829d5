/*
 * Shakes an object by drawing its local pose towards a new random offset each frame, and then
 * settles it. A public call stops what is running and starts `DoShake`, which hands over to
 * `Settle` at the end. The shake swings around the pose found at its start, while settling goes to
 * the pose stored at creation, so that a shake cut short does not shift the place of rest.
 */
#include "foundation/effects/camera_shaker.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace {

constexpr float kFollowRate = 70;
constexpr float kDegreesPerUnit = 20;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

float CameraShaker::Shake::TimeStep() const {
  return useUnscaledTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
}

void CameraShaker::OnCreate() {
  baseCameraStartPosition = Owner()->LocalPosition();
  baseCameraStartRotation = Owner()->LocalRotation();
}

void CameraShaker::ShakeCamera3D(float shakeDuration, float shakeAmplitude, float shakeFrequency,
                                 bool useUnscaledTime) {
  // An earlier shake left running would write the same local pose in the same frames.
  StopAllRoutines();
  StartRoutine(DoShake({shakeDuration, shakeAmplitude, shakeFrequency, useUnscaledTime, true}));
}

void CameraShaker::ShakeCamera2D(float shakeDuration, float shakeAmplitude, float shakeFrequency,
                                 bool useUnscaledTime) {
  StopAllRoutines();
  StartRoutine(DoShake({shakeDuration, shakeAmplitude, shakeFrequency, useUnscaledTime, false}));
}

Routine CameraShaker::DoShake(Shake shake) {
  const Ref<SceneObject> object = Owner();
  cameraStartPosition = object->LocalPosition();
  cameraStartRotation = object->LocalRotation();
  // The angles are tracked here and not read back from the object, since a rotation can come back
  // as a different but equal set of angles, which would make the blend jump.
  const Vec3 startAngles = EulerAngles(cameraStartRotation);
  Vec3 angles = startAngles;
  // A shake of no length or no frequency would divide by zero and lose the camera; it only settles.
  for (float left = shake.duration; shake.duration > 0 && shake.frequency > 0 && left >= 0;) {
    const Vec3 direction{Random().Float(-1, 1), Random().Float(-1, 1), 0};
    // The reach shrinks in step with the time left: with an amplitude of 0.5 and a duration of 2
    // s, it is 0.25 on each axis when 1 s remains.
    const Vec3 jitter = direction * (shake.amplitude * left / shake.duration);
    // The share of the way covered this frame: 0.02 s at a frequency of 10 gives 0.02 * 70 / 10 =
    // 0.14.
    const float follow = Clock::DeltaTime() * kFollowRate / shake.frequency;
    object->SetLocalPosition(Lerp(object->LocalPosition(), cameraStartPosition + jitter, follow));
    if (shake.turns) {
      // An offset of 0.25 asks for a turn of 5 degrees about the same axis. The offset has no z
      // part, so the camera does not roll.
      angles = Lerp(angles, startAngles + jitter * kDegreesPerUnit, follow);
      object->SetLocalEulerAngles(angles);
    }
    left -= shake.TimeStep();
    co_await Wait::NextFrame();
  }
  co_await Settle(shake);
}

Routine CameraShaker::Settle(Shake shake) {
  const Ref<SceneObject> object = Owner();
  const Quat shaken = object->LocalRotation();
  const auto approach = [&](float share) {
    // The position starts from where the last frame left it, so its steps compound and it closes
    // in faster than the rotation, which is blended from one fixed start.
    object->SetLocalPosition(Lerp(object->LocalPosition(), baseCameraStartPosition, share));
    if (shake.turns) {
      object->SetLocalRotation(Slerp(shaken, baseCameraStartRotation, share));
    }
  };
  for (float left = kSettleSeconds; left >= 0;) {
    approach(1 - left / kSettleSeconds);
    left -= shake.TimeStep();
    co_await Wait::NextFrame();
  }
  // The last frame of the loop may fall short of the end, which would leave the camera a little off its rest.
  approach(1);
}
