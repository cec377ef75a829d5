/*
 * Checks the small tools that the engine rests on: turns and vectors, curves, text formatting,
 * events, random ranges, parallel loops and a cache of answers for each class. The tests share no
 * fixture and no state. The parallel ones count calls with atomics, since the functions they pass
 * run on several threads, and compare the totals once the work is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <vector>

#include "engine/core/class_answers.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/side_by_side.h"
#include "engine/core/text.h"

namespace {

TEST(MathsTest, TurnsAreLeftHandedAndAppliedZThenXThenY) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6);
  // Tells the order of the turns apart: the turn about z takes right to up, the one about x takes
  // up to forward, and the one about y takes forward back to right.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-6);
  // The last set looks straight down, where turns about y and z become the same, so the angles
  // have to be split in one agreed way to come back as given.
  for (const Vec3& angles : {Vec3(10, 200, 350), Vec3(0, 45, 0), Vec3(300, 0, 90), Vec3(90, 30, 0)}) {
    EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05);
  }
  // The direction falls by √2 over a level distance of √2, which is 45 degrees down.
  EXPECT_LT(Angle(LookRotation(Vec3(1, -std::sqrt(2.0f), 1)), Euler(45, 45, 0)), 0.01);
  // From 350 to 10 degrees the short way leads through 0, not through 180.
  EXPECT_LT(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), Quat()), 0.01);
}

TEST(MathsTest, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), Quat());
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
  // Looking straight up leaves no sideways direction to derive from the up vector, and turning up
  // into down has no single axis. Both must still give a usable turn.
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-6);
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-6);
  EXPECT_EQ(RoundToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(CurveTest, HoldsItsEndsAndFollowsSmoothedKeys) {
  Curve curve;
  // AddKey returns the place of the key in order of time: 0 goes in front of 2, and 1 goes between
  // them. A second key at time 1 is refused with -1.
  EXPECT_EQ(curve.AddKey(2, 4), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 2), 1);
  EXPECT_EQ(curve.AddKey(1, 9), -1);
  // The keys lie on the line of value = 2 * time, and smoothing must keep them on it. The refused
  // value 9 would bend it.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(INFINITY), 4);
}

TEST(TextTest, FormatSurvivesBadPlacesAndDoesNotExpandItsValues) {
  // The "{1}" that comes in as a value stays as it is, and places without a value are left in the
  // text. Doubled braces are no escape: the inner {0} is still replaced.
  EXPECT_EQ(Format("{1}/{0} {2} {-1} {x} {{0}} {", "{1}", 1.5f), "1.5/{1} {2} {-1} {x} {{1}} {");
}

TEST(EventTest, RaisingCallsThoseThatListenedWhenItBegan) {
  Event<> event;
  std::string heard;
  EventToken second{};
  event.Add([&] {
    heard += "a";
    event.Remove(second);
    event.Add([&] { heard += "c"; });
  });
  second = event.Add([&] { heard += "b"; });
  event.Raise();
  event.Raise();
  // The first raise gives "ab": the second listener is still called although it was removed
  // meanwhile, and the new one has to wait. The second raise gives "ac", without the listener
  // added during it.
  EXPECT_EQ(heard, "abac");
}

TEST(EventTest, AOneShotCallbackMayRefillItsSlot) {
  Action slot = [&slot] { slot = [] {}; };
  // The slot must be emptied before the callback runs. Clearing it afterwards would wipe out what
  // the callback has just stored.
  CallOnce(slot);
  EXPECT_TRUE(slot);
}

TEST(RandomTest, IntegerRangesLeaveOutTheirEnd) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Int(-1, 2));
  }
  EXPECT_EQ(seen, std::set({-1, 0, 1}));
  // An empty range gives its start.
  EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(SideBySideTest, EachIndexRunsOnceAndAFailureReachesTheCaller) {
  // Zero is among the counts: no index may run, and the call must still return.
  for (const size_t count : {0, 1, 3, 100}) {
    std::vector<std::atomic<int>> runs(count);
    RunSideBySide(count, [&runs](size_t index) { ++runs[index]; });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& run) { return run == 1; })) << count;
  }
  const auto failAtFive = [](size_t index) {
    if (index == 5) {
      throw std::runtime_error("five");
    }
  };
  EXPECT_THROW(RunSideBySide(20, failAtFive), std::runtime_error);
}

TEST(SideBySideTest, RunsWithinRunsAndFromOtherThreadsRunEachIndexOnce) {
  std::atomic<int> inner = 0;
  // The inner runs start from within the outer one. If they waited for threads that are busy with
  // the outer run, neither would finish.
  RunSideBySide(8, [&inner](size_t) { RunSideBySide(50, [&inner](size_t) { ++inner; }); });
  EXPECT_EQ(inner, 8 * 50);

  std::atomic<size_t> total = 0;
  const auto runMany = [&total] {
    for (int run = 0; run < 500; ++run) {
      RunSideBySide(16, [&total](size_t index) { total += index; });
    }
  };
  std::thread other(runMany);
  runMany();
  other.join();
  // Each run adds 0 to 15, which is 120, and two threads do 500 runs each, so the total is
  // 120,000. A lost or repeated index would change it.
  EXPECT_EQ(total, 2 * 500 * (15 * 16 / 2));
}

// Each number makes a type of its own, which gives the cache as many distinct classes as the test
// needs.
template <int N>
struct Kind {};

// Four slots for six classes, asked from several threads at once: the last two are asked anew every time.
TEST(ClassAnswersTest, EachClassKeepsItsOwnAnswerAndThoseBeyondTheSlotsAreAskedAgain) {
  ClassAnswers<4> answers;
  const std::vector<const std::type_info*> kinds{&typeid(Kind<0>), &typeid(Kind<1>), &typeid(Kind<2>),
                                                 &typeid(Kind<3>), &typeid(Kind<4>), &typeid(Kind<5>)};
  std::atomic<int> asked = 0;
  std::atomic<int> wrong = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      for (int round = 0; round < 100; ++round) {
        for (size_t kind = 0; kind < kinds.size(); ++kind) {
          const bool odd = kind % 2 == 1;
          // The function counts the question and then gives the answer. Neighbouring classes have
          // opposite answers, so a mix-up between them shows as wrong.
          if (answers.Get(*kinds[kind], [&] { return ++asked, odd; }) != odd) {
            ++wrong;
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong, 0);
  // Each of the four kept is asked at least once and by at most every thread; the others every time.
  EXPECT_GE(asked, 2 * 400 + 4);
  // Four threads with 100 rounds ask 400 times for each class. The two without a slot make 800
  // calls, and the four kept add between 4 and 16.
  EXPECT_LE(asked, 2 * 400 + 4 * 4);
}

}  // namespace
