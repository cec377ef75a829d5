/*
 * Runs the game's Java bridge against a real Java machine in the test process, with small test
 * jars in the place of the phone's classes. Each test first calls Start with the jars it needs,
 * which installs the machine as the JavaHost, and then goes through the facades or a Bridge. What
 * Java sends back is handed over while frames run, whereas a call that fails outright is answered
 * at once. The fixture captures the standard output of each test and fails it on a JNI warning.
 */
#include "engine/java/jvm.h"

#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/scene/life_cycle.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/analytics/tj_manager.h"
#include "publisher/core/core_manager.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/game_log.h"
#include "publisher/glue/tj.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/sdk/android_bridge.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Zn::Bridge;

namespace {

class JvmTest : public SceneTest {
 protected:
  // The list of jars decides which bridge classes exist: leaving out a jar makes its class
  // missing. Entries are joined with a colon, the separator of Unix-like systems. -Xcheck:jni
  // makes the machine check the JNI calls and print its complaints, which TearDown looks for.
  static void Start(const std::vector<std::string>& jars, const std::string& activity = "example.Activity") {
    std::string classPath = Files::ProgramFolder() + "/brewlets-messages.jar";
    for (const std::string& jar : jars) {
      classPath += ":" + Files::ProgramFolder() + "/tests/java/" + jar + ".jar";
    }
    JavaHost::Install(StartJvm({classPath, activity, {"-Xcheck:jni"}}));
  }

  /// Runs frames at the game's pace, and gives the longest.
  static std::chrono::steady_clock::duration RunFramesAtTheGamesPace(int count) {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    for (int frame = 0; frame < count; ++frame) {
      const Clock::time_point start = Clock::now();
      RunFrames();
      // Taken before the sleep, so it measures the work of a frame and not the wait.
      longest = std::max(longest, Clock::now() - start);
      // Waits until 16 ms after the frame's start, not for 16 ms: a frame of 5 ms waits 11 more,
      // and one of 20 ms does not wait. Java's threads get real time to send in between.
      std::this_thread::sleep_until(start + std::chrono::milliseconds(16));
    }
    return longest;
  }

  void Watch(ZNTOOL::ADNAME position) {
    ZNTOOL::AdManager::Instance()->OpenAd(position, [this](bool result) { results.push_back(result); });
  }

  // One entry for each answer to Watch, in order of arrival. Tests compare the whole list, so a
  // lost answer and a doubled one both fail.
  std::vector<bool> results;

  // The machine only prints what it finds wrong with our use of JNI.
  void SetUp() override { testing::internal::CaptureStdout(); }
  void TearDown() override {
    // The capture works on the file descriptor, so it also holds what the machine itself prints.
    // It swallows that text, which is why it is printed again below.
    const std::string output = testing::internal::GetCapturedStdout();
    std::fputs(output.c_str(), stdout);
    EXPECT_THAT(output, testing::Not(HasSubstr("WARNING")));
  }
};

TEST_F(JvmTest, ARewardedVideoGoesToJavaAndBackWithTheGameSilent) {
  Start({"activity", "bridge", "fallback"});
  // Both bridge classes are on the path here, and the first one found must win over the fallback.
  EXPECT_EQ(Zn::CoreManager::Instance()->GetChannel(), "first");

  std::vector<bool> results;
  ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::box_mfzs,
                                        [&](bool result) { results.push_back(result); });
  // The answer must not come inside OpenAd, though the sound has to be off by the time it returns.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(AudioOutput::IsPaused());

  ASSERT_TRUE(RepeatUntil([] { RunFrames(); }, [&] { return !results.empty(); }));
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(JvmTest, AMapArrivesIntactAndANullOneStillPicksItsOverload) {
  Start({"activity", "bridge"});
  // Java's modified UTF-8 writes a NUL and characters beyond the basic plane differently from
  // plain UTF-8, so a naive conversion would damage this value. The suffix s keeps the NUL and
  // what follows; a bare literal would end there.
  Zn::TjManager::Instance()->TJCustomEvent("event", TextMap{{"a", "b"}, {"名字", "小精灵😀\0!"s}});
  EXPECT_TRUE(Bridge().CallFun<bool>("eventWasIntact"));
  // A null carries no class of its own, so the map's type has to come from the signature that is
  // asked for. The flag read true just before, which tells this call from the last one.
  Zn::TjManager::Instance()->TJCustomEvent("event", std::nullopt);
  EXPECT_FALSE(Bridge().CallFun<bool>("eventWasIntact"));
}

TEST_F(JvmTest, TheSecondClassServesWhenTheFirstIsMissing) {
  // Without the "bridge" jar the first class cannot be found. That is logged, and the search goes
  // on to the next.
  Start({"activity", "fallback"});
  EXPECT_EQ(Zn::CoreManager::Instance()->GetChannel(), "fallback");
  EXPECT_TRUE(WasLogged("can't find 'com.morlend.game.AndroidBridge'"));
}

TEST_F(JvmTest, TheActivityServesWhenBothAreMissingAndEveryTypeCrosses) {
  Start({"activity"});
  EXPECT_EQ(Zn::CoreManager::Instance()->GetChannel(), "activity");

  const auto describe = [](const auto&... values) {
    return Bridge().CallFun<std::string>("describe", values...);
  };
  // 2 to the power of 40 does not fit 32 bits; cut to an int it would arrive as 0.
  EXPECT_EQ(describe(true, -7, int64_t{1} << 40, 0.5f, 0.1), "true -7 1099511627776 0.5 0.1");
  EXPECT_EQ(describe("😀"), "text 😀");
  // The byte FF occurs in no valid UTF-8. It becomes the replacement character and does not fail
  // the call.
  EXPECT_EQ(describe("\xFF"), "text \uFFFD");
  EXPECT_EQ(describe(TextMap{{"k", "值"}}), "map {k=值}");
  // A default JavaMap is a null that still has the map's type, so it reaches the same overload as
  // a filled one.
  EXPECT_EQ(describe(JavaMap()), "map null");
  EXPECT_EQ(Bridge().CallFun<std::string>("nothing"), "");
  EXPECT_THAT(Zn::PayManager::Instance()->mInterface->GetLostPayList(), ElementsAre(3, -1));
  EXPECT_THAT(Zn::PayManager::Instance()->GetLostTradeInfoList(),
              ElementsAre(testing::FieldsAre("交易", 5, "u")));
}

TEST_F(JvmTest, AFailedCallThrowsAndTheNextOneWorks) {
  Start({"activity"});
  Zn::AndroidBridge& bridge = Zn::AndroidBridge::Instance();
  EXPECT_THAT([&] { bridge.CallFun<bool>("LOGENABLE"); },
              ThrowsMessage<JavaError>(HasSubstr("IllegalStateException: 坏了")));
  // Three more ways to fail: no method of that name, no overload for an int, and a result that is
  // not of the type asked for.
  EXPECT_THROW(bridge.CallFun("missing"), JavaError);
  EXPECT_THROW(bridge.CallFun("describe", 1), JavaError);
  EXPECT_THROW(bridge.CallFun<int>("getChannel"), JavaError);

  EXPECT_FALSE(GameLog::LogEnable());
  EXPECT_FALSE(ZNTOOL::CallActivity::IsPingCe());
  // A Java exception left pending would upset the next JNI call, so a true here shows that the
  // failures above were cleared.
  EXPECT_TRUE(ZNTOOL::CallActivity::DebugMenu());
}

TEST_F(JvmTest, ThroughTheFacadesAFailedCallCostsOnlyThatCallAndIsLoggedOnce) {
  // The activity has no TJCustomEvent, and its isAdReady gives a text.
  Start({"activity"});
  // Two rounds make each failure happen twice, so the count of one below tells logging once from
  // logging each time.
  for (int round = 0; round < 2; ++round) {
    TJ::App_loading_show();
    std::vector<bool> results;
    ZNTOOL::AdManager::Instance()->OpenAd(ZNTOOL::ADNAME::box_mfzs,
                                          [&](bool result) { results.push_back(result); });
    // No frame has run: a call that cannot be made answers false inside OpenAd, so the game never
    // waits for a video that will not come.
    EXPECT_THAT(results, ElementsAre(false));
  }
  EXPECT_FALSE(AudioOutput::IsPaused());
  EXPECT_EQ(Zn::CoreManager::Instance()->GetChannel(), "activity");

  for (const char* failure : {"TJCustomEvent", "the result is not a java.lang.Boolean"}) {
    EXPECT_EQ(
        std::ranges::count_if(logLines, [&](const std::string& line) { return Contains(line, failure); }), 1)
        << failure;
  }
}

TEST_F(JvmTest, WithoutAnActivityTheBridgeRefusesAndFlagsReadFalse) {
  // The bridge class is there, but an empty name leaves no current activity. The constructor
  // throws, while the flag's facade turns the same failure into false.
  Start({"bridge"}, "");
  EXPECT_THAT([] { Bridge(); }, ThrowsMessage<JavaError>("AndroidManger curActivity is null !"));
  EXPECT_FALSE(ZNTOOL::CallActivity::DebugMenu());
}

TEST_F(JvmTest, CallsKeepNoJavaObjectAlive) {
  Start({"activity"});
  for (int call = 0; call < 500; ++call) {
    // Local references are freed when native code returns to Java, which this thread does not do
    // between calls. Each call has to release its own, or the texts and maps of 500 rounds would
    // stay alive.
    Bridge().CallFun<std::string>("remember", "text", TextMap{{"key", "value"}});
  }
  EXPECT_EQ(Bridge().CallFun<int>("countStillAlive"), 0);
}

TEST_F(JvmTest, AnswersFromAnotherThreadComeInOrderBetweenFramesEvenWhenTimeStands) {
  Start({"activity"});
  std::vector<std::string> clicks;
  Zn::ADManager::Instance()->RegisterAdClickedCallFun(
      [&](const std::string& text) { clicks.push_back(text); });
  // With the game's time standing still, a delivery that waited on scaled time would never come.
  Clock::SetTimeScale(0);

  Bridge().CallFun("click", 3);
  // The callback has not run yet, so it is called from a frame and not by the thread that sends.
  EXPECT_TRUE(clicks.empty());
  RunFrames();
  // One run of frames delivers them all in the order sent. An empty text is still a click of its
  // own.
  EXPECT_THAT(clicks, ElementsAre("0😀", "1😀", "2😀", "?!", ""));
}

TEST_F(JvmTest, AFloodIsHandedOverInOrderAFewMillisecondsAFrameAndPastTheCapDropped) {
  Start({"flood"}, "example.Flood");
  std::vector<long> clicks;
  Zn::ADManager::Instance()->RegisterAdClickedCallFun(
      [&](const std::string& text) { clicks.push_back(std::stol(text)); });
  Bridge().CallFun("flood");
  // Long enough for the queue to fill.
  constexpr int kFrames = 60;
  const auto longest = RunFramesAtTheGamesPace(kFrames);
  Bridge().CallFun("stop");

  // Emptying the queue completely in one frame could take as long as Java keeps sending. The bound
  // is far above the 16 ms pace, to leave room for a slow machine.
  EXPECT_LT(longest, std::chrono::milliseconds(100));
  ASSERT_FALSE(clicks.empty());
  // Sent while the activity was being made.
  EXPECT_EQ(clicks.front(), -1);
  // Looks for a neighbour that is not greater than the one before. 1, 2, 5 passes, since dropped
  // messages leave gaps; 1, 3, 3 and 3, 2 fail.
  EXPECT_EQ(std::ranges::adjacent_find(clicks, std::greater_equal()), clicks.end());
  // Past the cap what comes is dropped, clicks or the other senders' messages, with a warning once each time
  // the queue fills after it has emptied, which a busy machine may let it do between the senders' bursts:
  // at most once a frame, never once a dropped message.
  const auto warnings = std::ranges::count_if(logLines, [](const std::string& line) {
    return Contains(line, "Java sends faster than the game takes its messages");
  });
  EXPECT_GE(warnings, 1);
  EXPECT_LE(warnings, kFrames);
}

TEST_F(JvmTest, AVideoWatchedWhileFourThreadsFloodPaysOnceAndNoFrameIsLong) {
  Start({"flood"}, "example.Flood");
  Watch(ZNTOOL::ADNAME::box_mfzs);
  Bridge().CallFun("floodAndAnswer");
  const auto longest = RunFramesAtTheGamesPace(60);
  Bridge().CallFun("stop");
  EXPECT_TRUE(WasLogged("Java sends faster than the game takes its messages"));
  EXPECT_LT(longest, std::chrono::milliseconds(100));
  // Exactly one answer: it gets through although the queue overflowed, and is not given twice.
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(JvmTest, AnAnswerSentWhileTheGameIsMinimisedBehindAFloodArrivesWhenItIsBack) {
  Start({"flood"}, "example.Flood");
  Watch(ZNTOOL::ADNAME::fast_mfzs);
  LifeCycle::NotifyPause(true);
  // No frame runs between the two pauses, so the answer has thousands of messages before it when
  // the game returns.
  Bridge().CallFun("sendThenAnswer", 12'000);
  LifeCycle::NotifyPause(false);
  ASSERT_TRUE(RepeatUntil([] { RunFrames(); }, [&] { return !results.empty(); }));
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(JvmTest, ATextOverAMebibyteIsRefusedBeforeItIsReadAndEndsItsVideo) {
  Start({"flood"}, "example.Flood");
  // A mebibyte is 1,048,576. The first two lengths, 2,097,152 and 31,457,280, are over it and
  // refused; the last is just under, so it is read but does not count as a watched video. All
  // three end with false, and only two are logged as refused.
  const struct {
    int length;
    const char* letter;
  } texts[] = {{2 << 20, "x"}, {30 << 20, "好"}, {1'000'000, "#"}};
  for (const auto& [length, letter] : texts) {
    Watch(ZNTOOL::ADNAME::gift_mfzs);
    Bridge().CallFun("sendLong", "VideoCallBack", length, letter);
    RunFrames();
    EXPECT_FALSE(AudioOutput::IsPaused()) << length;
  }
  EXPECT_THAT(results, ElementsAre(false, false, false));
  EXPECT_EQ(std::ranges::count_if(logLines,
                                  [](const std::string& line) { return Contains(line, "so it is refused"); }),
            2);
  // The text itself must not be copied into the log, where a million letters would make one line.
  EXPECT_LT(std::ranges::max(logLines, {}, &std::string::size).size(), 5000);
}

}  // namespace
