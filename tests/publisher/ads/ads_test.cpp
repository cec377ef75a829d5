/*
 * Tests the ad managers and ad components against a fake Java side. `java.results` and
 * `java.failing` set how it responds, `java.CallsOf` tells what it was asked, and EndVideo and
 * Answer deliver the SDK's replies. The tests judge a video by two signs: the answers its callback
 * received and whether the sound is paused. Order matters throughout, as many steps rely on ads
 * left open by the lines before.
 */
#include "engine/audio/audio_output.h"
#include "engine/scene/life_cycle.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/sdk_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Zn::ADManager;
using ZNTOOL::ADNAME;
using ZNTOOL::YuansHTPanel;

namespace {

// Every callback adds an entry to `results`, so a video answered twice shows up as one entry too
// many.
class AdsTest : public SdkTest {
 protected:
  void Watch(ADNAME name) {
    ads.OpenAd(name, [this](bool result) { results.push_back(result); });
  }

  // Bound while the fixture is constructed, so the manager has to be obtainable once the SdkTest
  // constructor has run, before any SetUp.
  ZNTOOL::AdManager& ads = *ZNTOOL::AdManager::Instance();
  std::vector<bool> results;
};

TEST_F(AdsTest, OnlyResultZeroRewardsAndEachVideoIsAnsweredOnce) {
  java.results["isAdReady"] = true;
  for (const int result : {0, 1, 7}) {
    Watch(ADNAME::fast_mfzs);
    // An answer for another position must not end this video, so the sound stays paused.
    EndVideo("gift_mfzs", 0);
    EXPECT_TRUE(AudioOutput::IsPaused());
    EndVideo("fast_mfzs", result);
    // A second answer, this time a paying one, comes too late: after result 1 or 7 it must not add
    // a true.
    EndVideo("fast_mfzs", 0);
    EXPECT_FALSE(AudioOutput::IsPaused());
  }
  EXPECT_THAT(results, ElementsAre(true, false, false));
  EXPECT_THAT(java.CallsOf("closeAd"), testing::AllOf(SizeIs(3), testing::Each(R"(closeAd("load_msg"))")));
}

TEST_F(AdsTest, AVideoOpenedFromInsideTheCallbackIsAnsweredToo) {
  java.results["isAdReady"] = true;
  // The outer callback opens the same position again while its own answer is still being handled.
  // The manager must have let go of the first request by then, or the second would be lost with
  // it. Only the inner video records a result, hence a single true.
  ads.OpenAd(ADNAME::pass_mfzs, [this](bool) { Watch(ADNAME::pass_mfzs); });
  EndVideo("pass_mfzs", 0);
  EXPECT_TRUE(AudioOutput::IsPaused());
  EndVideo("pass_mfzs", 0);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

// A false readiness is asked for again, while a true one is kept even after Java changes its mind.
TEST_F(AdsTest, ReadinessIsCachedOnceTrueButTheSdkHasTheLastWord) {
  EXPECT_FALSE(ads.IsAdReady(ADNAME::item_mfzs));
  java.results["isAdReady"] = true;
  EXPECT_TRUE(ads.IsAdReady(ADNAME::item_mfzs));
  java.results["isAdReady"] = false;
  EXPECT_TRUE(ads.IsAdReady(ADNAME::item_mfzs));
  EXPECT_THAT(
      java.CallsOf("TJCustomEvent"),
      testing::AllOf(SizeIs(2), testing::Each(R"(TJCustomEvent("ad_video_ready", {ad_pos=item_mfzs}))")));

  // The cached true does not help here: the video fails because Java now says it is not ready. The
  // banner opens all the same and leaves the sound on, and `level_win` leads to no openAd call.
  Watch(ADNAME::item_mfzs);
  ads.OpenAd(ADNAME::level_win);
  ads.OpenAd(ADNAME::banner);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(java.CallsOf("openAd"), ElementsAre(R"(openAd("banner"))"));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(AdsTest, AVideoThatJavaFailsToOpenFailsAtOnceAndLeavesTheGameAudible) {
  java.results["isAdReady"] = true;
  Watch(ADNAME::fast_mfzs);
  java.failing = {"openAd"};
  // A second request for a position that is already playing. Its failure must reach its own
  // callback and leave the first video's callback in place, which then gets the later true.
  ADManager::Instance()->OpenAd(
      "fast_mfzs",
      [this](Zn::ADResult result, const Zn::ADParam*) { results.push_back(result == Zn::ADResult::Success); },
      nullptr);
  EXPECT_THAT(results, ElementsAre(false));
  // The first video still plays, silently.
  EXPECT_TRUE(AudioOutput::IsPaused());
  EndVideo("fast_mfzs", 0);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(AudioOutput::IsPaused());

  std::vector<std::string> starts;
  // openAd still fails here, so this request ends at once and its start callback goes with it. The
  // late AdStart and video answer below must therefore find nobody to call.
  ADManager::Instance()->OpenAd("gift_mfzs", nullptr,
                                [&](bool, const std::string& name) { starts.push_back(name); });
  Watch(ADNAME::gift_mfzs);
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_FALSE(AudioOutput::IsPaused());
  Answer("ADManager", "AdStart", "true#gift_mfzs");
  EndVideo("gift_mfzs", 0);
  EXPECT_THAT(starts, IsEmpty());
  EXPECT_THAT(results, SizeIs(3));
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(AdsTest, AVideoAnswerThatCannotBeReadEndsTheVideoAsFailedWithTheSoundBack) {
  java.results["isAdReady"] = true;
  // Most of these carry a result of 0, so a reader that skipped the bad part would pay out. The
  // faults differ: a number or result given as text, a list for the error, fields of the wrong
  // type, a fraction, a missing brace, and a list in place of an object.
  const std::string unreadable[] = {
      R"({"adName":"fast_mfzs","adResult":0,"ecpm":"1"})",
      R"({"adName":"fast_mfzs","adResult":"0"})",
      R"({"adName":"fast_mfzs","adResult":0,"error":[]})",
      R"({"adName":"fast_mfzs","adResult":0,"msg":"#","sid":"#","tradeId":"#","openType":"#","adPos":"#"})",
      R"({"adResult":0,"ecpm":1.5})",
      R"({"adName":"fast_mfzs","adResult":0)",
      "[0]",
  };
  for (const std::string& text : unreadable) {
    Watch(ADNAME::fast_mfzs);
    Answer("ADManager", "VideoCallBack", text);
    EXPECT_FALSE(AudioOutput::IsPaused()) << text;
  }
  EXPECT_THAT(results, ElementsAre(false, false, false, false, false, false, false));
}

TEST_F(AdsTest, AnUnreadableAnswerEndsOnlyThePositionItNamesAndOneThatNamesNoneEndsThemAll) {
  java.results["isAdReady"] = true;
  std::vector<std::string> ended;
  // The inner lambda copies the name, because the argument is gone by the time the ad ends. A
  // failure counts as such only if it comes without a parameter object.
  const auto record = [&](const std::string& name) {
    return [&ended, name](Zn::ADResult result, const Zn::ADParam* param) {
      ended.push_back(name + (result == Zn::ADResult::Failed && param == nullptr ? " failed" : " other"));
    };
  };
  ADManager& sdk = *ADManager::Instance();
  sdk.ShowMsgAD("load_msg", nullptr, {}, record("message"), nullptr);
  sdk.OpenAd("box_mfzs", record("box"), nullptr);
  sdk.OpenAd("gift_mfzs", record("gift"), nullptr);

  Answer("ADManager", "VideoCallBack", R"({"adName":"box_mfzs","code":"x"})");
  EXPECT_THAT(ended, ElementsAre("box failed"));
  // Unreadable, but it names a position that is not open, so nothing ends. The next answer names
  // none and ends the remaining video, while the message ad waits for its own kind of callback.
  Answer("ADManager", "VideoCallBack", R"({"adName":"nobody","code":"x"})");
  Answer("ADManager", "VideoCallBack", "{");
  EXPECT_THAT(ended, ElementsAre("box failed", "gift failed"));
  Answer("ADManager", "MsgCallBack", R"({"adName":"load_msg","status":true})");
  EXPECT_THAT(ended, ElementsAre("box failed", "gift failed", "message failed"));
  EXPECT_FALSE(AudioOutput::IsPaused());

  // Even a readable message answer ends the message ad as failed when it names no position.
  sdk.ShowMsgAD("load_msg", nullptr, {}, record("message"), nullptr);
  Answer("ADManager", "MsgCallBack", R"({"adResult":0})");
  EXPECT_THAT(ended, testing::Contains("message failed").Times(2)) << "a readable answer that names none";
}

TEST_F(AdsTest, AReadableVideoAnswerThatNamesNoPositionEndsEveryVideoAsFailedAndTheNextOneOpens) {
  java.results["isAdReady"] = true;
  // Two ads are opened in each of the four rounds and one more afterwards, which makes the nine
  // openAd calls. Only those opened through Watch record a result: four failures, then a true that
  // shows nothing is left blocked.
  for (const char* nameless : {"", "{}", R"({"adResult":0})", R"({"adName":"","adResult":0})"}) {
    Watch(ADNAME::fast_mfzs);
    ads.OpenAd(ADNAME::active_plaqueA);
    Answer("ADManager", "VideoCallBack", nameless);
    EXPECT_FALSE(AudioOutput::IsPaused()) << nameless;
  }
  Watch(ADNAME::fast_mfzs);
  EndVideo("fast_mfzs", 0);
  EXPECT_THAT(results, ElementsAre(false, false, false, false, true));
  EXPECT_THAT(java.CallsOf("openAd"), SizeIs(9));
}

TEST_F(AdsTest, AnAdUnansweredForFifteenSecondsWithTheGameInFrontEndsAsFailed) {
  java.results["isAdReady"] = true;
  Watch(ADNAME::fast_mfzs);
  ads.OpenAd(ADNAME::active_plaqueA);
  // Time away from the game does not count: the ad plays in front of it.
  LifeCycle::NotifyFocus(false);
  // Twenty seconds without focus and twenty paused are each longer than the limit, yet neither
  // counts. The 14.5 seconds that follow stay just under 15, and one more second passes it.
  RunSeconds(20);
  LifeCycle::NotifyFocus(true);
  LifeCycle::NotifyPause(true);
  RunSeconds(20);
  LifeCycle::NotifyPause(false);
  RunSeconds(ADManager::kMostSecondsUnanswered - 0.5);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_TRUE(AudioOutput::IsPaused());

  RunSeconds(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(AudioOutput::IsPaused());
  EXPECT_TRUE(WasLogged("ADManager: no answer for active_plaqueA in 15 s, so it ends as failed"));
  Watch(ADNAME::fast_mfzs);
  EndVideo("fast_mfzs", 0);
  EXPECT_THAT(results, ElementsAre(false, true)) << "the next video opens and pays";
}

TEST_F(AdsTest, SimulatedAdsNeedTheDebugMenuOrAReviewBuild) {
  // The switch alone is not enough, so the first video fails.
  ZNTOOL::CallActivity::SetAdVideo(true);
  Watch(ADNAME::box_mfzs);
  java.results["ISDEBGMENU"] = true;
  Watch(ADNAME::box_mfzs);
  // Replaces the whole map, so the debug menu is off again and the other flag is tested by itself.
  java.results = {{"IsPingCe", true}};
  Watch(ADNAME::box_mfzs);
  ads.OpenAd(ADNAME::banner);
  EXPECT_THAT(results, ElementsAre(false, true, true));
  EXPECT_THAT(java.CallsOf("openAd"), IsEmpty());
}

TEST_F(AdsTest, TheNativeAdOpensOnceAtItsAnchorInPixelsFromTheTopLeft) {
  Open("UI/JQHTYSPanel");
  RunFrames();
  // Asking twice for the same state must lead to one call, both for opening and for closing.
  for (const bool state : {true, true, false, false}) {
    YuansHTPanel::Instance()->SetYuans(state);
  }
  EXPECT_THAT(java.CallsOf("openYsAd"), ElementsAre(R"(openYsAd("load_msg", 480, 160, 30, 800, 1))"));
  EXPECT_THAT(java.CallsOf("closeAd"), SizeIs(1));
}

TEST_F(AdsTest, TheFloatingAdWaitsToBeReadyAndForEveryHideRequestToEnd) {
  Open("UI/JQHTYSPanel");
  YuansHTPanel& panel = *YuansHTPanel::Instance();
  panel.SetHTState(true);
  panel.SetHTState(true);
  EXPECT_TRUE(WasLogged("Don't open same positionName repeated!"));

  // Hide requests are counted: two hides and one show leave one outstanding, so nothing opens
  // although the ad is ready. The next show clears it, and the ad opens once it is ready again.
  panel.SetHTState(false);
  panel.SetHTState(false);
  panel.SetHTState(true);
  java.results["isAdReady"] = true;
  RunSeconds(2);
  EXPECT_THAT(java.CallsOf("openYsAd"), IsEmpty());

  java.results["isAdReady"] = false;
  panel.SetHTState(true);
  java.results["isAdReady"] = true;
  RunSeconds(3);
  EXPECT_THAT(java.CallsOf("openYsAd"), SizeIs(1));
  panel.SetHTState(true);
  EXPECT_THAT(java.CallsOf("openYsAd"), SizeIs(2));
}

TEST_F(AdsTest, AdComponentsOutliveTheManagerWithoutFaults) {
  Open("UI/JQHTYSPanel");
  Spawn(R"({"components": {"UiRect": {}, "MonoYuans": {}, "OpenIsHT": {}}})");
  RunSeconds(2);
  // The manager goes before the components that use it. As they shut down they must neither call
  // it nor bring it back, which the null instance confirms. Earlier calls are cleared so that only
  // those made while quitting are counted.
  Destroy(ADManager::Instance()->Owner());
  RunFrames();
  java.calls.clear();
  LifeCycle::Quit();
  EXPECT_FALSE(ADManager::Instance());
  EXPECT_THAT(java.CallsOf("closeAd"), IsEmpty());
}

TEST_F(AdsTest, VideoIconsStayUntilTheSwitchSaysOtherwise) {
  const Ref<SceneObject> icon = Spawn(R"({"components": {"IsAdVideoImage": {}}})");
  Spawn(R"({"components": {"IsAdVidieoManager": {}}})");
  // Without a value for the switch, the icon stays. Nine seconds of running make three queries in
  // all, so the switch is polled rather than read once.
  RunSeconds(3);
  EXPECT_TRUE(icon->IsActive());
  java.results["getCustomSwitch"] = "2";
  RunSeconds(6);
  EXPECT_FALSE(icon->IsActive());
  EXPECT_THAT(java.CallsOf("getCustomSwitch"), SizeIs(3));
}

TEST_F(AdsTest, AVideoButtonAppearsLateAndRunsItsHandlerOnlyForAWatchedVideo) {
  const Ref<SceneObject> canvas = Spawn(R"({"base": "UI/Kit/ScreenCanvas", "children": {
    "Reward": {"components": {"ExitPanel": {}}},
    "Video": {"base": "UI/Kit/Button", "components": {
      "IsReadyVideo": {"adName": "gift_mfzs", "handler": [{"target": "Reward", "message": "CancleClick"}]}}}}})");
  const Ref<SceneObject> button = canvas->FindChild("Video");
  RunSeconds(1);
  // The button is hidden by a scale of zero, not by being inactive, until its ad is ready.
  EXPECT_EQ(button->LocalScale(), Vec3(0));
  java.results["isAdReady"] = true;
  RunSeconds(1.5);

  // The failed video comes first: the check at the top of the second round proves that it left
  // Reward active. Only result 0 sends the message that closes Reward.
  for (const int result : {1, 0}) {
    EXPECT_TRUE(canvas->FindChild("Reward")->IsActive());
    Tap(button);
    EndVideo("gift_mfzs", result);
  }
  EXPECT_FALSE(canvas->FindChild("Reward")->IsActive());
}

}  // namespace
