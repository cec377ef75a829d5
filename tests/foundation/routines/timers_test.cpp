/*
 * Drives timers and lerpers by hand, one Update after each frame of 0.125 s, and records their
 * callbacks as letters in a string. Time scale commands are instead left to the running scene and
 * read back from the clock.
 */
#include "engine/core/clock.h"
#include "foundation/kit_test.h"
#include "foundation/routines/lerper.h"
#include "foundation/routines/time_keeper.h"

class TimersTest : public KitTest {
 protected:
  template <class Ticked>
  void Tick(Ticked& ticked, int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1, 0.125);
      ticked.Update();
    }
  }

  std::string calls;
  Action done = [this] { calls += "D"; };
  Action updated = [this] { calls += "u"; };
};

TEST_F(TimersTest, ATimerIsDoneBeforeItsLastUpdateAndARepeatDropsTheOvershoot) {
  Timer once(1, Timer::TimerSetting::Once, done, updated);
  once.SetMultiplier(2);
  Tick(once, 6);
  // At double speed each tick adds 0.25, so the fourth one completes; the two ticks after it call
  // nothing.
  EXPECT_EQ(std::exchange(calls, ""), "uuuDu");
  EXPECT_TRUE(once.IsDone());

  Timer repeat(0.2f, Timer::TimerSetting::Repeat, done, updated);
  // Lengthens the period to 0.26 s, for the repeats too: 0.125, 0.25, then done at 0.375. Carrying
  // the overshoot of 0.115 over would finish the next round a tick earlier.
  repeat.AddTime(0.06f);
  Tick(repeat, 6);
  EXPECT_EQ(calls, "uuDuuuDu");
  EXPECT_EQ(Timer(0, Timer::TimerSetting::Once).GetNormalizedTime(), 1);
}

TEST_F(TimersTest, ALerperWaitsForItsRestart) {
  FloatLerper lerper(10, 20, Curve::Linear(0, 0, 1, 1), 2, done);
  Tick(lerper, 2);
  EXPECT_EQ(lerper.GetValue(), 10);
  lerper.Restart();
  Tick(lerper, 2);
  // The 2 acts as a speed: 0.25 s * 2 is half of the curve.
  EXPECT_FLOAT_EQ(lerper.GetValue(), 15);
  Tick(lerper, 5);
  EXPECT_FLOAT_EQ(lerper.GetValue(), 20);
  EXPECT_EQ(calls, "D");
}

TEST_F(TimersTest, TheLowestTimeScaleWinsUntilItsCommandEnds) {
  const auto scaleAfter = [](double seconds) {
    RunSeconds(seconds);
    return Clock::TimeScale();
  };
  TimeKeeper::SetTimeScale(2);
  EXPECT_EQ(scaleAfter(0.1), 1);
  const int half = TimeKeeper::SetTimeScale(0.5f, true);
  TimeKeeper::SetTimeScale(0.2f, 3, 1, 1, true);
  // Three quarters through its 1 s fade from 1 to 0.2, the second command gives 1 - 0.8 * 0.75 =
  // 0.4, already below the 0.5 of the first.
  EXPECT_NEAR(scaleAfter(0.75), 0.4, 0.02);
  EXPECT_FLOAT_EQ(scaleAfter(1), 0.2f);
  EXPECT_FLOAT_EQ(scaleAfter(1.5), 0.5f);
  TimeKeeper::StopTimeIdx(half, 1);
  EXPECT_NEAR(scaleAfter(0.5), 0.75, 0.02);
  EXPECT_EQ(scaleAfter(0.6), 1);

  TimeKeeper::StopTimeIdx(TimeKeeper::SetTimeScale(0, true), 0);
  EXPECT_EQ(scaleAfter(0.1), 1);
  const int frozen = TimeKeeper::SetTimeScale(0, 0.1f);
  EXPECT_EQ(scaleAfter(1), 0) << "it has stopped its own clock";
  TimeKeeper::StopTimeIdx(frozen);
  EXPECT_EQ(scaleAfter(0.1), 1);
}
