/*
 * Drives TimerTask's shared list by hand, one heartbeat at a time, so that periods are counted in
 * beats. The last test instead lets the core manager supply the beats from simulated seconds.
 */
#include "publisher/sdk/timer_task.h"

#include "publisher/core/core_manager.h"
#include "publisher/sdk_test.h"

using testing::ElementsAre;
using Zn::Extend::TimerTask;

namespace {

using TimerTaskTest = SdkTest;

void Beat(int count) {
  for (int beat = 0; beat < count; ++beat) {
    TimerTask::HeartBeat();
  }
}

TEST_F(TimerTaskTest, RunsEachTaskAsOftenAsAskedAndDropsItOnePeriodLater) {
  std::vector<std::string> runs;
  for (const int times : {2, 0, -1}) {
    const std::string name = std::to_string(times);
    TimerTask::AddTask(
        3, [&, name](int left) { runs.push_back(name + ":" + std::to_string(left)); }, name, times);
  }
  Beat(8);
  // Period 3 makes the runs fall on beats 3 and 6, later additions first. The callback receives
  // the runs still left.
  EXPECT_THAT(runs, ElementsAre("-1:-1", "2:1", "-1:-1", "2:0"));
  EXPECT_FALSE(TimerTask::HaveTargetTask("0"));
  EXPECT_TRUE(TimerTask::HaveTargetTask("2"));
  // The finished task "2" leaves on beat 9, not on its last run at beat 6.
  Beat(1);
  EXPECT_FALSE(TimerTask::HaveTargetTask("2"));
}

TEST_F(TimerTaskTest, ATaskMayChangeTheListFromInside) {
  std::string runs;
  TimerTask::AddTask(
      1, [&](int) { runs += "old "; }, "shared", -1);
  TimerTask::AddTask(
      1, [&](int) { runs += "removed "; }, "shared", -1);
  const auto edit = [&](int) {
    TimerTask::RemoveTaskByTarget("shared");
    TimerTask::RemoveTaskByTarget("editor");
    TimerTask::AddTask(
        1, [&](int) { runs += "added "; }, "", 1);
  };
  TimerTask::AddTask(1, edit, "editor", -1);
  // The editor runs first and removes only the newer "shared" task, so "old" still runs on both
  // beats.
  Beat(2);
  EXPECT_EQ(runs, "old added old ");
}

TEST_F(TimerTaskTest, TheCoreManagerBeatsOnceASecondAndAPausedTaskKeepsItsCount) {
  Zn::CoreManager::Instance();
  int runs = 0;
  const auto task = TimerTask::AddTask(
      2, [&](int) { ++runs; }, "", -1);
  // One beat passes before the pause and one after it, which together fill the period of 2.
  RunSeconds(1.5);
  task->Pause();
  RunSeconds(3);
  EXPECT_EQ(runs, 0);
  task->Resume();
  RunSeconds(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
