#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace Zn::Extend {

/// An entry of the one-second task list: it runs every `golableTime` heartbeats, `rTimes` times.
class Task {
 public:
  /// Is told how many runs are left.
  using EndFunc = std::function<void(int)>;

  static constexpr int kForEver = -1;

  Task(int golableTime, EndFunc endFunc, std::string target, int rTimes)
      : golableTime(golableTime),
        endFunc(std::move(endFunc)),
        target(std::move(target)),
        isRecycle(rTimes == kForEver),
        rTimes(rTimes) {}

  void HeartBeat() { cTime += pauseFlag ? 0 : 1; }
  bool IsEnd() const { return golableTime <= cTime; }
  void CallEndFunc() const { CallIfSet(endFunc, rTimes); }
  void Recycle() { cTime = 0; }
  bool IsRepeat() const { return rTimes > 0; }
  void Repeat() { --rTimes; }
  void Pause() { pauseFlag = true; }
  void Resume() { pauseFlag = false; }
  bool IsRecycle() const { return isRecycle; }
  const std::string& GetTarget() const { return target; }

 private:
  int golableTime;
  EndFunc endFunc;
  std::string target;
  bool isRecycle;
  int rTimes;
  /// Heartbeats since the last run.
  int cTime = 0;
  bool pauseFlag = false;
};

}  // namespace Zn::Extend
