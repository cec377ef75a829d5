#pragma once

#include "engine/scene/component.h"

/// Jitters its object, the camera's parent, with a dying amplitude, and then eases it back to the local
/// pose that it had when this was added. A new shake takes over from the last.
class CameraShaker : public Component {
 public:
  /// Moves and turns. A higher frequency follows the jitter more slowly.
  void ShakeCamera3D(float shakeDuration, float shakeAmplitude, float shakeFrequency,
                     bool useUnscaledTime = false);
  /// Only moves.
  void ShakeCamera2D(float shakeDuration, float shakeAmplitude, float shakeFrequency,
                     bool useUnscaledTime = false);

 private:
  struct Shake {
    float duration;
    float amplitude;
    float frequency;
    bool useUnscaledTime;
    bool turns;

    float TimeStep() const;
  };

  void OnCreate() override;

  Routine DoShake(Shake shake);
  Routine Settle(Shake shake);

  Vec3 baseCameraStartPosition;
  Quat baseCameraStartRotation;
  Vec3 cameraStartPosition;
  Quat cameraStartRotation;
};
