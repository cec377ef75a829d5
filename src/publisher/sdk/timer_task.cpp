/*
 * Keeps the shared task list and runs its due tasks on each heartbeat. HeartBeat counts up every
 * task that is not paused; one that is due uses up a run, restarts its count and has its callback
 * called, while one with no runs left is removed instead. Callbacks may add or remove tasks, since
 * the walk goes over a copy of the list.
 */
#include "publisher/sdk/timer_task.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace Zn::Extend {
namespace {

template <class Test>
void RemoveLast(std::vector<std::shared_ptr<Task>>& tasks, Test matches) {
  const auto found = std::find_if(tasks.rbegin(), tasks.rend(), matches);
  if (found != tasks.rend()) {
    // A reverse iterator's base() points one past its element, so the extra step is needed to
    // erase the match itself.
    tasks.erase(std::next(found).base());
  }
}

}  // namespace

void TimerTask::HeartBeat() {
  const std::vector<std::shared_ptr<Task>> newestFirst(taskList.rbegin(), taskList.rend());
  for (const std::shared_ptr<Task>& task : newestFirst) {
    // A callback earlier in this heartbeat may have removed the task, which the copy still holds.
    if (std::ranges::find(taskList, task) == taskList.end()) {
      continue;
    }
    task->HeartBeat();
    if (!task->IsEnd()) {
      continue;
    }
    // With golableTime 5 and rTimes 2, the callback runs at heartbeats 5 and 10, is told 1 and
    // then 0, and heartbeat 15 removes the task without a call. A kForEver task stays at -1 and
    // goes on.
    if (task->IsRepeat()) {
      task->Repeat();
    } else if (!task->IsRecycle()) {
      RemoveTask(task);
      continue;
    }
    task->Recycle();
    RunGuarded("the task " + task->GetTarget(), [&] { task->CallEndFunc(); });
  }
}

std::shared_ptr<Task> TimerTask::AddTask(int golableTime, Task::EndFunc endFunc, std::string target,
                                         int rTimes) {
  return taskList.emplace_back(
      std::make_shared<Task>(golableTime, std::move(endFunc), std::move(target), rTimes));
}

void TimerTask::AddTask(std::shared_ptr<Task> task) {
  taskList.push_back(std::move(task));
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
  RemoveLast(taskList, [&](const auto& entry) { return entry == task; });
}

void TimerTask::RemoveTaskByTarget(const std::string& target) {
  RemoveLast(taskList, [&](const auto& entry) { return entry->GetTarget() == target; });
}

bool TimerTask::HaveTargetTask(const std::string& target) {
  return std::ranges::any_of(taskList, [&](const auto& entry) { return entry->GetTarget() == target; });
}

}  // namespace Zn::Extend
