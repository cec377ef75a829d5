/*
 * Coroutines that wait, report progress over time or take a 2D body back to a pose.
 * `RewindRigidbody` builds on `AnimateValueChange`, giving it a step and an arrival callback and
 * running it on `host` in physics steps.
 */
#include "foundation/routines/helper_routines.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body_2d.h"

Routine HelperRoutines::WaitFor(float secs, Action cb) {
  co_await Wait::RealSeconds(secs);
  cb();
}

Routine HelperRoutines::AnimateValueChange(std::function<void(float)> onUpdate, float duration,
                                           Action onComplete, bool physicsStep) {
  // The clock and the wait are chosen as a pair, so that the time read after each wait belongs to
  // that kind of step.
  const auto now = physicsStep ? &Clock::PhysicsTime : &Clock::Time;
  const Wait nextStep = physicsStep ? Wait::PhysicsStep() : Wait::EndOfFrame();
  const float start = now();
  float ratio = 0;
  while (ratio < 1) {
    co_await nextStep;
    // As for the host's lerps, a duration of 0 or less has passed at once.
    ratio = duration > 0 ? (now() - start) / duration : 1;
    onUpdate(ratio);
  }
  CallIfSet(onComplete);
}

RoutineHandle HelperRoutines::RewindRigidbody(Ref<RigidBody2D> rb2d, Ref<Component> host, Vec2 startPosition,
                                              Quat startRotation, float duration, Action onComplete) {
  const Vec2 fromPosition = rb2d->Position();
  const float fromAngle = rb2d->Rotation();
  const float toAngle = EulerAngles(startRotation).z;
  rb2d->SetKinematic(true);
  rb2d->SetVelocity(Vec2(0));
  rb2d->SetAngularVelocity(0);

  // Captures by value, as the routine goes on after this call has returned and its locals are
  // gone.
  const auto step = [=](float t) {
    rb2d->MoveTo(Lerp(fromPosition, startPosition, t));
    rb2d->TurnTo(LerpAngle(fromAngle, toAngle, t));
  };
  const auto arrive = [=] {
    // Sets the exact pose, since the last ratio can pass 1: 0.52 seconds into a duration of 0.5
    // gives 1.04.
    rb2d->MoveTo(startPosition);
    rb2d->TurnTo(toAngle);
    CallIfSet(onComplete);
  };
  return host->StartRoutine(AnimateValueChange(step, duration, arrive, true));
}
