/*
 * Lets the time manager fetch the date from a loopback server's replies and checks which clock it
 * then reports. The device clock is simulated, while the HTTP exchange takes real time, so the
 * tests wait with frames of zero length and move game time on in separate steps. Until a usable
 * date arrives the device clock counts; after that the fetched time runs on by itself.
 */
#include "engine/core/clock.h"
#include "publisher/glue/date_text.h"
#include "publisher/glue/rd_tool_time_manager.h"
#include "publisher/sdk_test.h"
#include "support/loopback_server.h"

namespace {

using Reply = LoopbackServer::Reply;

constexpr const char* kServerTime = "Sun, 09 Mar 2031 20:00:00 GMT";

class NetworkTimeTest : public SdkTest {
 protected:
  // One test waits for a logged line, so logging is switched on for the fixture.
  NetworkTimeTest() { java.results["LOGENABLE"] = true; }

  static void SetDeviceClock(const std::string& time) { WallClock::Simulate(*DateText::Parse(time)); }

  static std::string Now() {
    int64_t ticks = 0;
    const bool fromNetwork = RdToolTimeManager::TryGetTimeNow(ticks);
    return (fromNetwork ? "network " : "device ") + DateText::Long(ticks);
  }

  /// Runs frames in which no game time passes.
  static bool Await(const std::function<bool()>& condition) {
    // Waiting takes an unknown number of frames. With zero length they leave the manager's timers
    // and the expected seconds untouched.
    return RepeatUntil([] { RunFrames(1, 0); }, condition);
  }
};

TEST_F(NetworkTimeTest, TheFirstUsableDateSetsTheClockForGood) {
  // Eight hours east of Greenwich, where the server's time is already the next day.
  setenv("TZ", "CST-8", 1);
  // POSIX counts the offset westwards, hence the minus sign for a zone in the east. The C library
  // takes up the changed variable through tzset.
  tzset();
  LoopbackServer server([](const auto& request) {
    return request.path == "/good" ? Reply{200, "", kServerTime} : Reply{.stalls = true};
  });
  RdToolTimeManager::dateUrls = {server.Url("/silent"), server.Url("/good")};
  RunSeconds(2);
  RdToolTimeManager::Instance();
  ASSERT_TRUE(Await(RdToolTimeManager::hasDetectDateTime));

  // Neither the device clock, now set back to 1999, nor the halved time scale may touch the
  // fetched time: 20.5 real seconds after 04:00:00 it must read 04:00:20, not 04:00:10.
  SetDeviceClock("1999-01-01");
  Clock::SetTimeScale(0.5f);
  RunSeconds(20.5);
  EXPECT_EQ(Now(), "network 2031-03-10 04:00:20");
  EXPECT_LE(server.Requests().size(), 2u);
  // Days are counted by calendar date. From 7 March 23:59 to 10 March 04:00 barely more than two
  // full days pass, yet this counts as three; four are not reached.
  EXPECT_TRUE(RdToolTimeManager::GetDateTimeDay(*DateText::Parse("2031-03-07 23:59:00"), 3));
  EXPECT_FALSE(RdToolTimeManager::GetDateTimeDay(*DateText::Parse("2031-03-07"), 4));

  // The fetched time has to outlive the object that fetched it.
  Destroy(RdToolTimeManager::Instance()->Owner());
  RunFrames();
  RdToolTimeManager::Instance();
  EXPECT_EQ(Now(), "network 2031-03-10 04:00:20");
}

TEST_F(NetworkTimeTest, BadAnswersAndTimeOutsAreAskedAgainEverySixSeconds) {
  SetDeviceClock("2020-01-01 12:00:00");
  // The first five replies are unusable: no date, no readable date, a year of five digits, an
  // error status despite a good date, and silence. The sixth ends the retries.
  const std::vector<Reply> replies = {
      {200},
      {200, "", "yesterday"},
      {200, "", "Sun, 09 Mar 99999 20:00:00 GMT"},
      {503, "", kServerTime},
      {.stalls = true},
      {200, "", kServerTime},
  };
  size_t next = 0;
  LoopbackServer server([&](const auto&) { return replies.at(next++); });
  RdToolTimeManager::dateUrls = {server.Url("/getTime")};
  RdToolTimeManager::Instance();

  for (size_t round = 1; round < replies.size(); ++round) {
    // Comparing for equality also catches a request that comes too early, before the 6.1 seconds
    // at the end of the round have run.
    ASSERT_TRUE(Await([&] { return server.Requests().size() == round; }));
    if (replies[round - 1].stalls) {
      ASSERT_TRUE(Await([&] { return WasLogged("Timeout"); }));
      // Four rounds of 6.1 seconds have passed by now, 24.4 in all, and the device time moves on
      // with them.
      EXPECT_EQ(Now(), "device 2020-01-01 12:00:24");
      // Without a fetched date the answer is false, even for a day as long ago as tick 0.
      EXPECT_FALSE(RdToolTimeManager::GetDateTimeDay(0, 1));
    }
    RunSeconds(6.1);
  }
  EXPECT_TRUE(Await(RdToolTimeManager::hasDetectDateTime));
}

TEST_F(NetworkTimeTest, WithTheDebugMenuTheDevicesClockCounts) {
  SetDeviceClock("2020-01-01 12:00:00");
  java.results["ISDEBGMENU"] = true;
  RdToolTimeManager::Instance();
  // The device time is reported as if it came from the network, without a server to ask.
  EXPECT_EQ(Now(), "network 2020-01-01 12:00:00");
}

TEST_F(NetworkTimeTest, TheDailyCheckTurnsAtLocalMidnight) {
  SetDeviceClock("2020-01-01 12:00:00");
  // The first call of a day gives false and notes the day; later calls on that day give true. Two
  // minutes around midnight are enough to start over.
  EXPECT_FALSE(RdToolTimeManager::GetDayState());
  SetDeviceClock("2020-01-01 23:59:00");
  EXPECT_TRUE(RdToolTimeManager::GetDayState());
  SetDeviceClock("2020-01-02 00:01:00");
  EXPECT_FALSE(RdToolTimeManager::GetDayState());

  // A name without a stored day reads as 0.
  EXPECT_EQ(RdToolTimeManager::DayTime("gift"), 0);
  RdToolTimeManager::DayTime("gift", "2020-05-06");
  EXPECT_EQ(DateText::Short(RdToolTimeManager::DayTime("gift")), "2020-05-06");
}

}  // namespace
