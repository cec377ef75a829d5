#pragma once

#include <memory>
#include <string>
#include <vector>

#include "publisher/sdk/task.h"

namespace Zn::Extend {

/// The SDK's task list. CoreManager gives it one heartbeat for each second of frame time.
class TimerTask {
 public:
  static void InitTimer() { HeartBeat(); }
  /// From the newest task to the oldest. A task added meanwhile waits for the next heartbeat.
  static void HeartBeat();

  static std::shared_ptr<Task> AddTask(int golableTime, Task::EndFunc endFunc, std::string target,
                                       int rTimes);
  static void AddTask(std::shared_ptr<Task> task);
  static void RemoveTask(const std::shared_ptr<Task>& task);
  /// Removes only the newest task of that target.
  static void RemoveTaskByTarget(const std::string& target);
  static bool HaveTargetTask(const std::string& target);

 private:
  static inline std::vector<std::shared_ptr<Task>> taskList;
};

}  // namespace Zn::Extend
