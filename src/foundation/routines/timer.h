#pragma once

#include "engine/core/event.h"

/// A countdown that its owner ticks, once a frame or once a physics step.
class Timer {
 public:
  enum class TimerSetting { Once, Repeat };
  /// Which clock's delta a tick takes off.
  enum class UpdateType { Update, Physics };

  /// Not playing, and with a multiplier of 0.
  Timer() = default;
  /// Playing.
  Timer(float aTime, TimerSetting aTimerSetting, Action aDoneAction = {}, Action aOnUpdate = {});
  void Init(float aTime, TimerSetting aTimerSetting, Action aDoneAction = {}, Action aOnUpdate = {});

  /// One tick. A repeat drops the overshoot.
  void Update();
  void Restart();
  void Pause() { shouldUpdate = false; }
  void Resume() { shouldUpdate = true; }

  bool IsPlaying() const { return shouldUpdate; }
  bool IsDone() const { return timerSetting == TimerSetting::Once && time <= 0; }
  /// From 0 to 1, or a little more after an overshoot. A count of no length is at 1, not the NaN that the
  /// division would give.
  float GetNormalizedTime() const { return startTime == 0 ? 1 : 1 - time / startTime; }

  void SetMultiplier(float aMultiplier) { multiplier = aMultiplier; }
  void SetUpdateType(UpdateType aUpdateType) { updateType = aUpdateType; }
  void SetTime(float aTime);
  /// Lengthens this count and every later one.
  void AddTime(float aTimeToAdd);
  void AddOnDoneAction(Action aOnDoneAction);

 private:
  bool shouldUpdate = false;
  float startTime = 0;
  /// What is left.
  float time = 0;
  float multiplier = 0;
  Event<> onDone;
  Action onUpdate;
  TimerSetting timerSetting = TimerSetting::Once;
  UpdateType updateType = UpdateType::Update;
};
