/*
 * Checks at which point of a frame a waiting coroutine resumes, and what ends it early. The helper
 * routines append to the shared list steps, so the order of its entries is the order in which the
 * steps ran. A test starts routines on a Host, moves time on with RunFrames or RunSeconds, and
 * then compares steps with the expected order.
 */
#include "engine/core/clock.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> steps;

class Host : public Component {
  void OnFrame() override { CallOnce(inFrame); }

 public:
  Action inFrame;
};

// Both parameters are taken by value, so they live in the coroutine's own frame and are still
// there when it resumes, after the caller's temporaries have gone.
Routine After(Wait wait, Action action) {
  co_await wait;
  action();
}

Routine NoteAfter(Wait wait, std::string text) {
  co_await wait;
  steps.push_back(text);
}

// The first inner wait is already met, so "at once" is noted without a pause. The second holds up
// the outer routine too, and "inner" and "end" then follow in the same frame.
Routine Nesting() {
  steps.push_back("begin");
  co_await NoteAfter(Wait::Until([] { return true; }), "at once");
  co_await NoteAfter(Wait::NextFrame(), "inner");
  steps.push_back("end");
}

// StopAllRoutines stops this routine as well, but a step that is running goes on to its next
// co_await and is not resumed from there. The successor starts after the stop and so survives it.
Routine StopAllAndCarryOn(Ref<Host> host) {
  co_await Wait::NextFrame();
  host->StopAllRoutines();
  host->StartRoutine(NoteAfter(Wait::NextFrame(), "successor"));
  steps.push_back("finished the step");
  co_await Wait::NextFrame();
  steps.push_back("took another step");
}

class RoutineTest : public SceneTest {
 protected:
  Ref<Host> host = SceneObject::Create("Host")->Add<Host>();
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheCallAndInnerRoutinesCostNoFrame) {
  const RoutineHandle handle = host->StartRoutine(Nesting());
  EXPECT_THAT(steps, ElementsAre("begin", "at once"));
  RunFrames();
  EXPECT_THAT(steps, ElementsAre("begin", "at once", "inner", "end"));
  EXPECT_FALSE(handle.IsRunning());
  host->StopRoutine(handle);
}

TEST_F(RoutineTest, EachWaitEndsAtItsPlaceInTheFrame) {
  host->inFrame = [this] {
    host->StartRoutine(NoteAfter(Wait::Seconds(0), "no delay"));
    host->StartRoutine(NoteAfter(Wait::NextFrame(), "next frame"));
    host->StartRoutine(NoteAfter(Wait::PhysicsStep(), "physics"));
    host->StartRoutine(NoteAfter(Wait::EndOfFrame(), "end of frame"));
  };
  RunFrames(1, 0.02);
  // The end of the first frame is still ahead when OnFrame starts the four. Even a delay of zero
  // waits for the second frame, where physics comes first.
  EXPECT_THAT(steps, ElementsAre("end of frame"));
  RunFrames(1, 0.02);
  EXPECT_THAT(steps, ElementsAre("end of frame", "physics", "no delay", "next frame"));
}

TEST_F(RoutineTest, DelaysFireByDeadlineAndThenInStartOrder) {
  for (const auto& [seconds, name] : {std::pair(0.2f, "b"), {0.2f, "c"}, {0.1f, "a"}, {0.2f, "d"}}) {
    host->StartRoutine(NoteAfter(Wait::Seconds(seconds), name));
  }
  RunFrames(1, 0.3);
  EXPECT_THAT(steps, ElementsAre("a", "b", "c", "d"));
}

TEST_F(RoutineTest, ATimeScaleOfZeroStopsScaledTimeAndPhysicsOnly) {
  Clock::SetTimeScale(0);
  host->StartRoutine(NoteAfter(Wait::Seconds(0.5f), "scaled"));
  host->StartRoutine(NoteAfter(Wait::PhysicsStep(), "physics"));
  host->StartRoutine(NoteAfter(Wait::RealSeconds(0.5f), "real"));
  RunSeconds(1);
  EXPECT_THAT(steps, ElementsAre("real"));

  // So far one real second has passed and no scaled time. At scale 2, 0.25 real seconds add 0.5
  // scaled ones, just enough for the delay, and bring the unscaled clocks to 1.25.
  Clock::SetTimeScale(2);
  RunSeconds(0.25);
  EXPECT_THAT(steps, ElementsAre("real", "physics", "scaled"));
  EXPECT_FLOAT_EQ(Clock::Time(), 0.5f);
  EXPECT_FLOAT_EQ(Clock::PhysicsTime(), 0.5f);
  EXPECT_FLOAT_EQ(Clock::UnscaledTime(), 1.25f);
  EXPECT_FLOAT_EQ(Clock::UnscaledPhysicsTime(), 1.25f);
}

TEST_F(RoutineTest, ARoutineMayStopAllAndStartAnotherInMidStep) {
  host->StartRoutine(StopAllAndCarryOn(host));
  // It is due in the same frame as the routine above, which started earlier and so stops it before
  // its turn.
  host->StartRoutine(NoteAfter(Wait::NextFrame(), "bystander"));
  RunFrames(3);
  EXPECT_THAT(steps, ElementsAre("finished the step", "successor"));
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
  host->StartRoutine(NoteAfter(Wait::NextFrame(), "deactivated"));
  host->Owner()->SetActive(false);
  // On an inactive owner not even the first step runs, so "begin" is missing below.
  host->StartRoutine(Nesting());
  host->Owner()->SetActive(true);
  RunFrames();
  EXPECT_THAT(steps, IsEmpty());

  host->StartRoutine(NoteAfter(Wait::NextFrame(), "disabled"));
  host->StartRoutine(NoteAfter(Wait::Seconds(0.1f), "destroyed"));
  host->SetEnabled(false);
  Destroy(host);
  RunSeconds(1);
  EXPECT_THAT(steps, ElementsAre("disabled"));
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutine) {
  const ExpectedFaults faults;
  host->StartRoutine(After(Wait::NextFrame(), [] { Ref<Host>()->Name(); }));
  host->StartRoutine(NoteAfter(Wait::NextFrame(), "next"));
  RunFrames(2);
  EXPECT_THAT(faults.Texts(), SizeIs(1));
  EXPECT_THAT(steps, ElementsAre("next"));
}

}  // namespace
