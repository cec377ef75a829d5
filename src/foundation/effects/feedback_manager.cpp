/*
 * Turns static calls into effects on a scene object, the main camera or the clock. Flashes and
 * punches look up an authored curve, and for a flash a material, and hand them to a component on
 * the target, which runs the effect itself. Shakes go to a component on an object placed above the
 * main camera. Hit-stop and slow motion run as routines on the manager and share one global time
 * scale, so starting either first stops both.
 */
#include "foundation/effects/feedback_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "foundation/effects/camera_shaker.h"
#include "foundation/effects/flash_effect.h"
#include "foundation/effects/scale_effect.h"

namespace {

constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeAmplitude = 0.3f;
constexpr float kShakeFrequency = 5;
// Slow rather than frozen: a hit-stop of 0.1 real seconds still moves scaled time on by about
// 0.005 seconds.
constexpr float kHitStopTimeScale = 0.05f;

/// The item at an enum's value; the first, after an error in the log, for a value out of range.
template <class T, class E>
const T& Pick(const std::vector<const T*>& items, E value, std::string_view error) {
  const int index = static_cast<int>(value);
  if (!HasIndex(items, index)) {
    LogError(error);
    return *items.front();
  }
  // The list holds pointers to the manager's own members, so the reference stays good after the
  // temporary list is gone.
  return *items[index];
}

// Runs on unscaled time, because the scale it is changing would otherwise stretch its own
// progress. With `seconds` at 2 and 0.5 left, the curve is read at 0.75. Zero or negative
// `seconds` skips the loop and sets `to` at once.
Routine EaseTimeScale(float from, float to, float seconds, Curve ease) {
  for (float left = seconds; left > 0;) {
    Clock::SetTimeScale(Lerp(from, to, ease.Evaluate(1 - left / seconds)));
    left -= Clock::UnscaledDeltaTime();
    co_await Wait::NextFrame();
  }
  // The loop ends before the curve is read at 1, so this makes the scale land exactly on `to`,
  // whatever value the curve ends with.
  Clock::SetTimeScale(to);
}

}  // namespace

void FeedbackManager::CustomFlash::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("flashAnimation", flashAnimation);
  fields.Value("flashMaterial", flashMaterial);
  fields.Value("flashColor", flashColor);
  fields.Value("duration", duration);
  fields.Value("applyToChildren", applyToChildren);
}

// The shake parent and the two routine handles are not listed, since GetShaker, HitStop and
// SlowMotion fill them at run time.
void FeedbackManager::Describe(Fields& fields) {
  fields.Value("additiveFlashMaterial", additiveFlashMaterial);
  fields.Value("alphaBlendedFlashMaterial", alphaBlendedFlashMaterial);
  fields.Value("additiveRimFlashMaterial", additiveRimFlashMaterial);
  fields.Value("alphaBlendedRimFlashMaterial", alphaBlendedRimFlashMaterial);
  fields.Value("quickCurve", quickCurve);
  fields.Value("evenCurve", evenCurve);
  fields.Value("fastInCurve", fastInCurve);
  fields.Value("fastOutCurve", fastOutCurve);
  fields.Value("blinking", blinking);
  fields.Value("customFlashSetups", customFlashSetups);
  fields.Value("scaleIn", scaleIn);
  fields.Value("scaleInBounce", scaleInBounce);
  fields.Value("scaleInBounceHard", scaleInBounceHard);
  fields.Value("scaleInBounceSoft", scaleInBounceSoft);
  fields.Value("scaleInWobbly", scaleInWobbly);
  fields.Value("bounce", bounce);
  fields.Value("bounceHard", bounceHard);
  fields.Value("bounceSoft", bounceSoft);
  fields.Value("bounceWobbly", bounceWobbly);
  fields.Value("scaleOut", scaleOut);
  fields.Value("slowmotionEaseIn", slowmotionEaseIn);
  fields.Value("slowmotionEaseOut", slowmotionEaseOut);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, bool applyToChildren) {
  Flash(targetObject, 0.5f, applyToChildren);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, float duration, bool applyToChildren) {
  Flash(targetObject, FlashAnimation::Quick, duration, applyToChildren);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, FlashMaterial flashMat, float duration,
                            bool applyToChildren) {
  Flash(targetObject, FlashAnimation::Quick, flashMat, kWhite, duration, applyToChildren);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, FlashAnimation flashAnim, float duration,
                            bool applyToChildren) {
  Flash(targetObject, flashAnim, FlashMaterial::Additive, kWhite, duration, applyToChildren);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, FlashAnimation flashAnim, FlashMaterial flashMat,
                            Color flashColor, float duration, bool applyToChildren) {
  const FeedbackManager& manager = Service();
  // Under an inactive parent the flash could not start the routine that takes its material off again.
  if (targetObject->IsActiveInHierarchy()) {
    // A FlashEffect already on the target is reused, so a second flash restarts the first instead
    // of stacking on it. The new curve, colour and duration then apply, but a flash material that
    // is still on the renderer is kept.
    targetObject->GetOrAdd<FlashEffect>()->StartFlashEffect(manager.GetFlashAninmation(flashAnim),
                                                            manager.GetFlashMaterial(flashMat), flashColor,
                                                            duration, applyToChildren);
  }
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, const char* customFlashName) {
  const std::vector<CustomFlash>& setups = Service().customFlashSetups;
  // Searching backwards makes the last of several equal names win: among "hit", "glow", "hit" it
  // finds the third. The name must not be null, as it is compared with a std::string.
  const auto last = std::ranges::find(setups.rbegin(), setups.rend(), customFlashName, &CustomFlash::name);
  // The pointer leads into the manager's vector and is used only during this call; the flash
  // routine takes its own copy of the curve.
  Flash(targetObject, last == setups.rend() ? nullptr : &*last);
}

void FeedbackManager::Flash(Ref<SceneObject> targetObject, const CustomFlash* customFlash) {
  CheckSingltonExists();
  if (!targetObject->IsActiveInHierarchy()) {
    return;
  }
  // Tested after the active check, so an unknown name is logged only when the target is active.
  if (!customFlash) {
    LogError("Can't find custom flash");
    return;
  }
  targetObject->GetOrAdd<FlashEffect>()->StartFlashEffect(
      customFlash->flashAnimation, customFlash->flashMaterial, customFlash->flashColor, customFlash->duration,
      customFlash->applyToChildren);
}

void FeedbackManager::Scale(Ref<SceneObject> targetObject, float duration, float scaleMultiplier) {
  Scale(targetObject, ScaleAnimations::Bounce, duration, scaleMultiplier);
}

void FeedbackManager::Scale(Ref<SceneObject> targetObject, ScaleAnimations scaleAnim, float duration,
                            float scaleMultiplier) {
  const FeedbackManager& manager = Service();
  if (targetObject->IsActiveInHierarchy()) {
    // The multiplier is an exponent, not a factor: a curve value of 1.2 with a multiplier of 2
    // gives 1.44 times the base scale, and a value of 1 stays 1 under any multiplier.
    targetObject->GetOrAdd<ScaleEffect>()->StartScaleEffect(manager.GetScaleAnimation(scaleAnim), duration,
                                                            scaleMultiplier);
  }
}

std::shared_ptr<Material> FeedbackManager::GetFlashMaterial(FlashMaterial flashMat) const {
  // The enum value is the index, so this order must follow FlashMaterial: AdditiveRim is 2 and
  // picks the third entry. The same holds for the two curve lists below.
  return Pick<std::shared_ptr<Material>>({&additiveFlashMaterial, &alphaBlendedFlashMaterial,
                                          &additiveRimFlashMaterial, &alphaBlendedRimFlashMaterial},
                                         flashMat, "No material of that type found, using default additive");
}

const Curve& FeedbackManager::GetFlashAninmation(FlashAnimation flashAnim) const {
  return Pick<Curve>({&quickCurve, &evenCurve, &fastInCurve, &fastOutCurve, &blinking}, flashAnim,
                     "No, animations found, playing default");
}

const Curve& FeedbackManager::GetScaleAnimation(ScaleAnimations anim) const {
  // BounceSoft is 7 and picks the eighth entry; an enumerator put in the middle needs its curve at
  // the same place here.
  return Pick<Curve>({&scaleIn, &scaleInBounce, &scaleInBounceHard, &scaleInBounceSoft, &scaleInWobbly,
                      &bounce, &bounceHard, &bounceSoft, &bounceWobbly, &scaleOut},
                     anim, "No Scale animation found, check that feedback Manager is setup properly");
}

void FeedbackManager::CameraShake3D(bool useUnscaledTime) {
  CameraShake3D(kShakeSeconds, kShakeAmplitude, kShakeFrequency, useUnscaledTime);
}

void FeedbackManager::CameraShake3D(float duration, float amplitude, float frequency, bool useUnscaledTime) {
  // Without a main camera the shake is dropped, and GetShaker has already logged why.
  if (const Ref<CameraShaker> shaker = Service().GetShaker()) {
    shaker->ShakeCamera3D(duration, amplitude, frequency, useUnscaledTime);
  }
}

void FeedbackManager::CameraShake2D(bool useUnscaledTime) {
  CameraShake2D(kShakeSeconds, kShakeAmplitude, kShakeFrequency, useUnscaledTime);
}

void FeedbackManager::CameraShake2D(float duration, float amplitude, float frequency, bool useUnscaledTime) {
  if (const Ref<CameraShaker> shaker = Service().GetShaker()) {
    shaker->ShakeCamera2D(duration, amplitude, frequency, useUnscaledTime);
  }
}

Ref<CameraShaker> FeedbackManager::GetShaker() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    LogError("No main camera in scene, please specify the camera you would like to shake");
    return nullptr;
  }
  // Built on the first shake and kept for later ones, so the camera is not wrapped in another
  // parent each time.
  if (!cameraShakeParent) {
    const Ref<SceneObject> view = camera->Owner();
    cameraShakeParent = SceneObject::Create("CameraShakeParent");
    cameraShakeParent->SetPosition(view->Position());
    cameraShakeParent->SetRotation(view->Rotation());
    cameraShakeParent->SetLocalScale(view->LocalScale());
    // The camera's old parent has to be read before the next line, after which the camera's parent
    // is the new object itself.
    cameraShakeParent->SetParent(view->Parent());
    view->SetParent(cameraShakeParent);
  }
  return cameraShakeParent->GetOrAdd<CameraShaker>();
}

void FeedbackManager::HitStop(float duration, float delay) {
  FeedbackManager& manager = Service();
  manager.StopTimeEffects();
  manager.hitStopRoutine = manager.StartRoutine(manager.DoHitStop(duration, delay));
}

void FeedbackManager::SlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale) {
  FeedbackManager& manager = Service();
  // A routine left running would write over the new one: a hit-stop that ended in mid slow motion
  // would set the scale back to 1.
  manager.StopTimeEffects();
  manager.slowmotionRoutine =
      manager.StartRoutine(manager.DoSlowMotion(easeInTime, duration, easeOutTime, timeScale));
}

// Leaves the time scale as the stopped routine last set it. The routine that starts next has to
// bring it back to 1, so a caller that starts none would leave the game slowed.
void FeedbackManager::StopTimeEffects() {
  StopRoutine(hitStopRoutine);
  StopRoutine(slowmotionRoutine);
}

Routine FeedbackManager::DoHitStop(float duration, float delay) {
  // The delay does not reset the scale. A hit-stop that cancels slow motion at 0.3 stays at 0.3
  // until the delay is over, then drops to 0.05 and ends at 1.
  co_await Wait::RealSeconds(delay);
  Clock::SetTimeScale(kHitStopTimeScale);
  // Real seconds, since a scaled wait of 0.1 at this time scale would last 2 real seconds.
  co_await Wait::RealSeconds(duration);
  Clock::SetTimeScale(1);
}

Routine FeedbackManager::DoSlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale) {
  // Starts from the current scale, not from 1, so cancelling a hit-stop at 0.05 eases on from 0.05
  // without a jump. With times of 0.2, 1 and 0.3, the whole effect lasts about 1.5 real seconds.
  co_await EaseTimeScale(Clock::TimeScale(), timeScale, easeInTime, slowmotionEaseIn);
  co_await Wait::RealSeconds(duration);
  co_await EaseTimeScale(timeScale, 1, easeOutTime, slowmotionEaseOut);
}
