/*
 * Turns timed work into coroutines that the singleton host runs. The public calls wrap their
 * callbacks and start one of three routines, which wait for a step, read the clock if they need
 * it, and call back. The routines take their arguments by value, so these live in the coroutine
 * after the caller has returned.
 */
#include "foundation/routines/routine_helper.h"

#include <utility>

#include "engine/core/clock.h"

namespace {

float GetCurrentTime(bool unscaledTime, bool physicsStep) {
  if (physicsStep) {
    return unscaledTime ? Clock::UnscaledPhysicsTime() : Clock::PhysicsTime();
  }
  return unscaledTime ? Clock::UnscaledTime() : Clock::Time();
}

Wait NextStep(bool physicsStep) {
  return physicsStep ? Wait::PhysicsStep() : Wait::EndOfFrame();
}

/// The last ratio that it reports is 1 or more.
Routine LerpRoutine(float duration, std::function<void(float)> report, Action onComplete, bool unscaledTime,
                    bool physicsStep) {
  const float startTime = GetCurrentTime(unscaledTime, physicsStep);
  float ratio = 0;
  report(ratio);
  // The test follows the report, so the end is reported before the loop stops. From a start at 10
  // with a duration of 2, time 10.5 gives 0.25 and time 12.1 gives 1.05. A duration of 0 still
  // waits one step between 0 and 1.
  while (ratio < 1) {
    co_await NextStep(physicsStep);
    // A duration of 0 or less has passed at once: 0/0 gives no ratio, and a negative one would never reach 1.
    ratio = duration > 0 ? (GetCurrentTime(unscaledTime, physicsStep) - startTime) / duration : 1;
    report(ratio);
  }
  CallIfSet(onComplete);
}

Routine DelayedCallRoutine(float delay, Action delayedCall, bool unscaledTime) {
  const Wait wait = unscaledTime ? Wait::RealSeconds(delay) : Wait::Seconds(delay);
  co_await wait;
  CallIfSet(delayedCall);
}

Routine RunRoutine(Action onUpdate, std::function<bool()> isRunning, Action onComplete, bool physicsStep) {
  CallIfSet(onUpdate);
  // An empty `isRunning` counts as yes, so `onComplete` is then out of reach. If the first answer
  // is no, `onUpdate` has still run once.
  while (!isRunning || isRunning()) {
    co_await NextStep(physicsStep);
    CallIfSet(onUpdate);
  }
  CallIfSet(onComplete);
}

}  // namespace

RoutineHandle RoutineHelper::Lerp(float duration, Update<float> onUpdate, Action onComplete,
                                  bool unscaledTime, bool physicsStep) {
  // The clamp makes the last report exactly 1, though the routine may end on 1.05.
  auto report = [onUpdate = std::move(onUpdate)](float ratio) { CallIfSet(onUpdate, Clamp01(ratio)); };
  return Instance()->StartRoutine(
      LerpRoutine(duration, std::move(report), std::move(onComplete), unscaledTime, physicsStep));
}

RoutineHandle RoutineHelper::Lerp(float duration, const Curve& curve, Update<float> onUpdate,
                                  Action onComplete, bool unscaledTime, bool physicsStep) {
  // The curve is copied, as the caller's may be gone by the next step. It gets the ratio
  // unclamped.
  auto report = [curve, onUpdate = std::move(onUpdate)](float ratio) {
    CallIfSet(onUpdate, curve.Evaluate(ratio));
  };
  return Instance()->StartRoutine(
      LerpRoutine(duration, std::move(report), std::move(onComplete), unscaledTime, physicsStep));
}

RoutineHandle RoutineHelper::DelayedCall(float delay, Action delayedCall, bool unscaledTime) {
  return Instance()->StartRoutine(DelayedCallRoutine(delay, std::move(delayedCall), unscaledTime));
}

RoutineHandle RoutineHelper::Run(Action onUpdate, std::function<bool()> isRunning, Action onComplete,
                                 bool /*unscaledTime*/, bool physicsStep) {
  return Instance()->StartRoutine(
      RunRoutine(std::move(onUpdate), std::move(isRunning), std::move(onComplete), physicsStep));
}

void RoutineHelper::StopRoutine(RoutineHandle routine) {
  if (const Ref<RoutineHelper> host = ExistingInstance()) {
    // The qualifier is needed: the static function hides the base's, and a plain call would
    // recurse without end.
    host->Component::StopRoutine(routine);
  }
}

void RoutineHelper::StopAllRoutines() {
  if (const Ref<RoutineHelper> host = ExistingInstance()) {
    host->Component::StopAllRoutines();
  }
}
