/*
 * Counts down by the elapsed time on each `Update`, raises the done handlers at 0 or below, then
 * stops or starts over. `onUpdate` comes last, so on the tick that ends a repeat it already sees
 * the full time again.
 */
#include "foundation/routines/timer.h"

#include "engine/core/clock.h"

Timer::Timer(float aTime, TimerSetting aTimerSetting, Action aDoneAction, Action aOnUpdate) {
  Init(aTime, aTimerSetting, std::move(aDoneAction), std::move(aOnUpdate));
}

void Timer::Init(float aTime, TimerSetting aTimerSetting, Action aDoneAction, Action aOnUpdate) {
  SetTime(aTime);
  timerSetting = aTimerSetting;
  // Handlers added earlier are dropped, but `updateType` is kept.
  onDone.Clear();
  AddOnDoneAction(std::move(aDoneAction));
  onUpdate = std::move(aOnUpdate);
  shouldUpdate = true;
  multiplier = 1;
}

void Timer::Update() {
  if (!shouldUpdate) {
    return;
  }
  time -= multiplier * (updateType == UpdateType::Physics ? Clock::kPhysicsStep : Clock::DeltaTime());
  if (time <= 0) {
    onDone.Raise();
    if (timerSetting == TimerSetting::Repeat) {
      time = startTime;
    } else {
      shouldUpdate = false;
    }
  }
  CallIfSet(onUpdate);
}

void Timer::Restart() {
  time = startTime;
  shouldUpdate = true;
}

void Timer::SetTime(float aTime) {
  startTime = aTime;
  time = aTime;
}

void Timer::AddTime(float aTimeToAdd) {
  // With 5 of 10 left, adding 2 gives 7 of 12.
  startTime += aTimeToAdd;
  time += aTimeToAdd;
}

void Timer::AddOnDoneAction(Action aOnDoneAction) {
  if (aOnDoneAction) {
    onDone.Add(std::move(aOnDoneAction));
  }
}
