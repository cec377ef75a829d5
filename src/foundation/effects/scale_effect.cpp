#include "foundation/effects/scale_effect.h"

#include "engine/core/clock.h"

namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

void ScaleEffect::OnCreate() {
  ResetScale();
}

void ScaleEffect::OnDisable() {
  // Its routine ends with the object, which would otherwise be left at the size it had mid-punch.
  EndPunch();
  Destroy(Ref<Component>(this));
}

void ScaleEffect::ResetScale() {
  baseScale = Owner()->LocalScale();
}

void ScaleEffect::StartScaleEffect(const Curve& scaleAnim, float duration, float multiplier) {
  StopAllRoutines();
  StartRoutine(DoScale(scaleAnim, duration, multiplier));
}

void ScaleEffect::EndPunch() {
  if (std::exchange(isPunching, false)) {
    Owner()->SetLocalScale(baseScale);
  }
}

Routine ScaleEffect::DoScale(Curve scaleAnim, float duration, float multiplier) {
  isPunching = true;
  // A punch of no length leaves the scale alone, rather than scale it by the curve at 0/0.
  for (float left = duration; duration > 0 && left >= 0;) {
    // A curve that dips below zero has no fractional power.
    const float factor = std::pow(scaleAnim.Evaluate(1 - left / duration), multiplier);
    Owner()->SetLocalScale(baseScale * (std::isfinite(factor) ? factor : 0));
    left -= Clock::DeltaTime();
    co_await Wait::NextFrame();
  }
  EndPunch();
  co_await Wait::Seconds(kLingerSeconds);
  Destroy(Ref<Component>(this));
}
