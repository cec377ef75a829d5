#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

class RigidBody2D;

/// A pull on the follow camera towards a body or a place, which fades in, holds and fades out. A length of 0
/// or less means no fade, or for `duration`: for good.
class LockedView {
 public:
  virtual ~LockedView() = default;

  void LockViewOnTarget(Ref<RigidBody2D> target, float ortho, float duration = -1, float fadeIn = -1,
                        float fadeOut = -1);
  void LockViewAtPos(Vec2 position, float ortho, float duration = -1, float fadeIn = -1, float fadeOut = -1);
  /// Once a physics step; once a frame unless `isFixedTime`.
  virtual void UpdateWeight();
  /// Draws a position and an orthographic size towards its own, by its weight.
  void GetBlendedPosAndOrtho(Vec2 pos, float ortho, Vec2& outPos, float& outOrtho) const;

  float Weight() const { return weight; }
  bool IsViewLocked() const { return isLocked || weight > 0.0001f; }
  bool IsLockedToTarget() const { return isLockedToTarget; }

  bool isFixedTime = true;
  int priority = 0;

 protected:
  virtual void LockView(float duration = -1, float fadeIn = -1, float fadeOut = -1);
  virtual void StartLockedCountdown();

 private:
  float DeltaTime() const;
  float Time() const;

  float weight = 0;
  bool isLockedToTarget = false;
  Ref<RigidBody2D> lockedTarget;
  Vec2 lockedPosition;
  float lockedOrtho = 0;
  bool isLocked = false;
  bool isLockedCounting = false;
  float lockedStartTime = 0;
  float lockedDuration = 0;
  float lockedFadeInDuration = 0;
  float lockedFadeOutDuration = 0;
  Curve curve = Curve::EaseInOut(0, 0, 1, 1);
};
