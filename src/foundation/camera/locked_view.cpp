/*
 * Computes how strongly a lock pulls the camera, and applies that pull to a position and a size. A
 * lock call stores the aim and the timings, and starts the weight at 0 for a fade-in or at 1
 * without one. Each update then moves the weight through the fade-in, the hold and the fade-out,
 * and the blend only reads the result.
 */
#include "foundation/camera/locked_view.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body_2d.h"

void LockedView::LockViewOnTarget(Ref<RigidBody2D> target, float ortho, float duration, float fadeIn,
                                  float fadeOut) {
  isLockedToTarget = true;
  lockedTarget = target;
  lockedOrtho = ortho;
  LockView(duration, fadeIn, fadeOut);
}

void LockedView::LockViewAtPos(Vec2 position, float ortho, float duration, float fadeIn, float fadeOut) {
  isLockedToTarget = false;
  lockedPosition = position;
  lockedOrtho = ortho;
  LockView(duration, fadeIn, fadeOut);
}

void LockedView::LockView(float duration, float fadeIn, float fadeOut) {
  lockedDuration = duration;
  lockedFadeInDuration = fadeIn;
  lockedFadeOutDuration = fadeOut;
  isLocked = true;
  if (fadeIn > 0) {
    weight = 0;
    isLockedCounting = false;
  } else {
    StartLockedCountdown();
  }
}

void LockedView::StartLockedCountdown() {
  // After a fade-in, `UpdateWeight` calls this at each update of the hold. Without this test the
  // start time would move along with the clock and the hold would never end.
  if (!isLockedCounting) {
    weight = 1;
    isLockedCounting = true;
    lockedStartTime = Time();
  }
}

void LockedView::UpdateWeight() {
  if (!isLocked) {
    // With a fade-out of 0.5 s and a step of 0.02 s, each update takes off 0.04, so a full weight
    // is gone after 25 updates.
    weight = lockedFadeOutDuration > 0 ? Clamp01(weight - DeltaTime() / lockedFadeOutDuration) : 0;
  } else if (lockedFadeInDuration > 0) {
    weight = Clamp01(weight + DeltaTime() / lockedFadeInDuration);
    if (weight >= 1) {
      StartLockedCountdown();
    }
  }
  // The hold is counted from full weight, so the fade-in comes on top: fades of 1 s around a
  // duration of 3 s take about 5 s.
  if (isLockedCounting && lockedDuration > 0 && Time() - lockedStartTime >= lockedDuration) {
    isLocked = false;
    isLockedCounting = false;
    if (lockedFadeOutDuration < 0) {
      weight = 0;
    }
  }
}

void LockedView::GetBlendedPosAndOrtho(Vec2 pos, float ortho, Vec2& outPos, float& outOrtho) const {
  Vec2 aim = lockedPosition;
  if (isLockedToTarget) {
    // Aims one step ahead: at a speed of 10 and a step of 0.02 s, 0.2 units in front of the body.
    // If the body is gone the position is left as it was, though the size is still pulled.
    aim = lockedTarget ? lockedTarget->Position() + lockedTarget->Velocity() * DeltaTime() : pos;
  }
  const float pull = curve.Evaluate(weight);
  outPos = Lerp(pos, aim, pull);
  outOrtho = Lerp(ortho, lockedOrtho, pull);
}

float LockedView::DeltaTime() const {
  return isFixedTime ? Clock::kPhysicsStep : Clock::DeltaTime();
}

float LockedView::Time() const {
  return isFixedTime ? Clock::PhysicsTime() : Clock::Time();
}
