/*
 * Checks when delayed calls, lerps and open-ended runs invoke their callbacks, and in what order.
 * Reports and completions go into one vector, so a single comparison covers values, count and
 * order. Frame lengths are chosen by hand to make the steps predictable.
 */
#include "foundation/routines/routine_helper.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body_2d.h"
#include "foundation/kit_test.h"
#include "foundation/routines/helper_routines.h"

using testing::ElementsAre;

class RoutineHelperTest : public KitTest {
 protected:
  // Lies outside the values reported here, so it marks the completion among them.
  static constexpr float kDone = -1;

  std::vector<float> reports;
  std::function<void(float)> report = [this](float value) { reports.push_back(value); };
  Action done = [this] { reports.push_back(kDone); };
};

TEST_F(RoutineHelperTest, LerpStartedInAFrameReportsZeroTwiceAndEndsOnExactlyOne) {
  // The delayed call makes the lerp start inside a frame instead of from the test body.
  RoutineHelper::DelayedCall(0, [this] { RoutineHelper::Lerp(0.3f, report, done); });
  EXPECT_TRUE(reports.empty());
  RunFrames(10, 0.125);
  // The elapsed times are 0, 0, 0.125, 0.25 and 0.375 s; the last would give 1.25 and is limited
  // to 1.
  EXPECT_THAT(reports, ElementsAre(0, 0, 0.125f / 0.3f, 0.25f / 0.3f, 1, kDone));
}

TEST_F(RoutineHelperTest, LerpOfNoDurationEndsOnItsSecondStep) {
  RoutineHelper::DelayedCall(0, [this] { RoutineHelper::Lerp(0, Curve::Linear(0, 5, 1, 7), report, done); });
  RunFrames();
  EXPECT_THAT(reports, ElementsAre(5, 7, kDone));
}

TEST_F(RoutineHelperTest, OnlyUnscaledWorkGoesOnWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  RoutineHelper::DelayedCall(0.1f, [this] { report(1); });
  RoutineHelper::DelayedCall(
      0.1f, [this] { report(2); }, true);
  RoutineHelper::Lerp(
      0.3f, nullptr, [this] { report(3); }, true);
  RunSeconds(1);
  EXPECT_THAT(reports, ElementsAre(2, 3));
  Clock::SetTimeScale(1);
  RunSeconds(1);
  EXPECT_THAT(reports, ElementsAre(2, 3, 1));
}

TEST_F(RoutineHelperTest, StoppedRoutinesNeverComplete) {
  // Starting already reports 0, before the handle returned by Lerp can be stopped; that is the
  // single report expected below.
  RoutineHelper::StopRoutine(RoutineHelper::Lerp(0.1f, report, done));
  RunSeconds(0.5);
  RoutineHelper::DelayedCall(0.1f, done);
  // With no condition the run has no end of its own, so only StopAllRoutines ends it.
  RoutineHelper::Run(nullptr, nullptr, done);
  RoutineHelper::StopAllRoutines();
  RunSeconds(0.5);
  EXPECT_THAT(reports, ElementsAre(0));
}

TEST_F(RoutineHelperTest, RunUpdatesBeforeItAsksAndCanFollowPhysicsSteps) {
  RoutineHelper::Run([this] { report(1); }, [] { return false; }, done);
  EXPECT_THAT(reports, ElementsAre(1, kDone));

  int steps = 0;
  RoutineHelper::Run([&] { ++steps; }, nullptr, nullptr, false, true);
  RunFrames(10, 0.101);
  // One call comes at once, then one per physics step: 1.01 s holds 50 steps of 0.02 s, with half
  // a step to spare against rounding.
  EXPECT_EQ(steps, 1 + 50);
}

TEST_F(RoutineHelperTest, ValueLerpsCompleteWithTheEndValueWhateverTheCurve) {
  const Curve halfway = Curve::Linear(0, 0, 1, 0.5f);
  RoutineHelper::LerpFloat(10, 20, 0.1f, halfway, report, report);
  RunFrames(1, 0.2);
  // The curve ends at 0.5, so the last report is 15, yet completion receives the full 20.
  EXPECT_THAT(reports, ElementsAre(10, 15, 20));

  reports.clear();
  RoutineHelper::Lerp(
      2, 4, 0.1f, [this](int from, int to, float t) { report(from + to * t); }, done);
  RunFrames(1, 0.2);
  EXPECT_THAT(reports, ElementsAre(2, 6, kDone));
}

TEST_F(RoutineHelperTest, RewindTakesAFallingBodyBackAndHoldsItThere) {
  const auto body =
      Spawn(R"({"components": {"RigidBody2D": {}, "CircleCollider2D": {}}})")->Get<RigidBody2D>();
  RunSeconds(1);
  ASSERT_LT(body->Position().y, -3);
  HelperRoutines::RewindRigidbody(body, body, {1, 2}, Euler(0, 0, 40), 0.5f, done);
  RunSeconds(2);
  // The rewind takes 0.5 s; a body released afterwards would have fallen during the remaining 1.5
  // s.
  EXPECT_THAT(body->Owner()->Position(), IsAt(1, 2, 0));
  EXPECT_NEAR(body->Rotation(), 40, 0.1);
  EXPECT_THAT(reports, ElementsAre(kDone));
}
