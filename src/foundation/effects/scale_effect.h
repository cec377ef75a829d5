#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

/// Scales its object along a curve, and back to the scale that it had when this was added. It removes
/// itself a while after the last punch, or at once when the object is deactivated.
class ScaleEffect : public Component {
 public:
  /// The curve's value is raised to the power `multiplier`.
  void StartScaleEffect(const Curve& scaleAnim, float duration, float multiplier);

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ResetScale();
  void EndPunch();
  Routine DoScale(Curve scaleAnim, float duration, float multiplier);

  Vec3 baseScale = Vec3(1);
  bool isPunching = false;
};
