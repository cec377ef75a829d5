#pragma once

#include <utility>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "foundation/routines/timer.h"

/// A value that goes along a curve in 1 / `speed` seconds. It waits for `Restart`, and its owner calls
/// `Update` once a frame.
template <class T>
class Lerper {
 public:
  Lerper(T sv, T tv, Curve ac, float speed, Action onDone = {}, Action onUpdate = {})
      : startValue(sv),
        targetValue(tv),
        animationCurve(std::move(ac)),
        timer(1, Timer::TimerSetting::Once, std::move(onDone), std::move(onUpdate)) {
    timer.SetMultiplier(speed);
    timer.Pause();
  }
  virtual ~Lerper() = default;

  void Restart() {
    timer.Restart();
    shouldUpdate = true;
  }

  virtual void Update() {
    if (shouldUpdate) {
      timer.Update();
    }
  }
  virtual T GetValue() const = 0;

  bool IsPlaying() const { return timer.IsPlaying(); }
  void SetStartValue(T aStartValue) { startValue = aStartValue; }
  void SetTargetValue(T aTargetValue) { targetValue = aTargetValue; }

 protected:
  T startValue;
  T targetValue;
  Curve animationCurve;
  Timer timer;
  /// Set by `Restart`; until then `Update` does nothing.
  bool shouldUpdate = false;
};

/// With the type's straight blend, which cuts the curve off at 0 and 1.
template <class T>
class StraightLerper : public Lerper<T> {
 public:
  using Lerper<T>::Lerper;

  T GetValue() const override {
    return Lerp(this->startValue, this->targetValue,
                this->animationCurve.Evaluate(this->timer.GetNormalizedTime()));
  }
};

using FloatLerper = StraightLerper<float>;
using Vector3Lerper = StraightLerper<Vec3>;
using QuaternionLerper = StraightLerper<Quat>;
using ColorLerper = StraightLerper<Color>;
