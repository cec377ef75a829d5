#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/curve.h"
#include "foundation/routines/lerp_delegate.h"
#include "foundation/singletons/singleton_create.h"

/// The global host of timed work: lerps, delayed calls and loops. A routine belongs to the host, so
/// it goes on when its starter is gone and across scene loads: callbacks capture a Ref or values,
/// or are wrapped in `WhileAlive`, and never hold a bare `this`.
///
/// The first step runs inside the starting call. Later ones run at the end of each frame, or after
/// each physics step with `physicsStep`. Any callback may be empty.
class RoutineHelper : public SingletonCreate<RoutineHelper> {
 public:
  template <class T>
  using Update = std::type_identity_t<std::function<void(T)>>;
  template <class T>
  using Completion = std::type_identity_t<LerpCompletion<T>>;

  /// Reports 0 at once, then the part of `duration` that has passed, and last of all exactly 1.
  static RoutineHandle Lerp(float duration, Update<float> onUpdate, Action onComplete = {},
                            bool unscaledTime = false, bool physicsStep = false);
  /// Reports the curve's value in place of the ratio.
  static RoutineHandle Lerp(float duration, const Curve& curve, Update<float> onUpdate,
                            Action onComplete = {}, bool unscaledTime = false, bool physicsStep = false);

  /// Never calls before it returns, even with no delay.
  static RoutineHandle DelayedCall(float delay, Action delayedCall, bool unscaledTime = false);

  /// Calls `onUpdate` and then asks `isRunning`, each step, until the answer is no. With no
  /// `isRunning` it runs until it is stopped. It reads no clock, so `unscaledTime` changes nothing.
  static RoutineHandle Run(Action onUpdate, std::function<bool()> isRunning, Action onComplete = {},
                           bool unscaledTime = false, bool physicsStep = false);

  /// A stopped routine never calls its `onComplete`. One that stops itself finishes its step.
  static void StopRoutine(RoutineHandle routine);
  /// Whoever started them.
  static void StopAllRoutines();

  // Value lerps with a blend that gives the value, which goes to `onUpdate`.

  template <class T, LerpDelegate<T> Blend>
  static RoutineHandle Lerp(T startValue, T endValue, float duration, Blend lerpDelegate, Update<T> onUpdate,
                            Completion<T> onComplete = {}, bool unscaledTime = false,
                            bool physicsStep = false) {
    return Lerp(duration, Report(startValue, endValue, lerpDelegate, onUpdate), onComplete.With(endValue),
                unscaledTime, physicsStep);
  }

  template <class T, LerpDelegate<T> Blend>
  static RoutineHandle Lerp(T startValue, T endValue, float duration, const Curve& curve, Blend lerpDelegate,
                            Update<T> onUpdate, Completion<T> onComplete = {}, bool unscaledTime = false,
                            bool physicsStep = false) {
    return Lerp(duration, curve, Report(startValue, endValue, lerpDelegate, onUpdate),
                onComplete.With(endValue), unscaledTime, physicsStep);
  }

  // Value lerps with a blend that applies the value itself.

  template <class T, LerpDelegateNoReturn<T> Blend>
  static RoutineHandle Lerp(T startValue, T endValue, float duration, Blend lerpDelegate,
                            Completion<T> onComplete = {}, bool unscaledTime = false,
                            bool physicsStep = false) {
    return Lerp(duration, Apply<T>(startValue, endValue, lerpDelegate), onComplete.With(endValue),
                unscaledTime, physicsStep);
  }

  template <class T, LerpDelegateNoReturn<T> Blend>
  static RoutineHandle Lerp(T startValue, T endValue, float duration, const Curve& curve, Blend lerpDelegate,
                            Completion<T> onComplete = {}, bool unscaledTime = false,
                            bool physicsStep = false) {
    return Lerp(duration, curve, Apply<T>(startValue, endValue, lerpDelegate), onComplete.With(endValue),
                unscaledTime, physicsStep);
  }

  // Value lerps with the type's straight blend, which cuts a curve off at 0 and 1. After the duration
  // come: [curve,] onUpdate, [onComplete, [unscaledTime, [physicsStep]]].

  template <class... Rest>
  static RoutineHandle LerpFloat(float startVal, float endVal, float duration, Rest... rest) {
    return LerpStraight<float>(startVal, endVal, duration, rest...);
  }

  template <class... Rest>
  static RoutineHandle LerpVector3(Vec3 startVal, Vec3 endVal, float duration, Rest... rest) {
    return LerpStraight<Vec3>(startVal, endVal, duration, rest...);
  }

  template <class... Rest>
  static RoutineHandle LerpQuaternion(Quat startVal, Quat endVal, float duration, Rest... rest) {
    return LerpStraight<Quat>(startVal, endVal, duration, rest...);
  }

  template <class... Rest>
  static RoutineHandle LerpColor(Color startVal, Color endVal, float duration, Rest... rest) {
    return LerpStraight<Color>(startVal, endVal, duration, rest...);
  }

 private:
  template <class T, class Blend>
  static Update<float> Report(T startValue, T endValue, Blend blend, Update<T> onUpdate) {
    return [=](float t) mutable { CallIfSet(onUpdate, blend(startValue, endValue, t)); };
  }

  template <class T>
  static Update<float> Apply(T startValue, T endValue, std::function<void(T, T, float)> blend) {
    return [=](float t) { CallIfSet(blend, startValue, endValue, t); };
  }

  template <class T>
  static T Straight(T from, T to, float t) {
    return ::Lerp(from, to, t);
  }

  template <class T, class... Rest>
  static RoutineHandle LerpStraight(T from, T to, float duration, Update<T> onUpdate, Rest... rest) {
    return Lerp(from, to, duration, &Straight<T>, onUpdate, rest...);
  }

  template <class T, class... Rest>
  static RoutineHandle LerpStraight(T from, T to, float duration, const Curve& curve, Rest... rest) {
    return Lerp(from, to, duration, curve, &Straight<T>, rest...);
  }
};
