#include "app/desktop/desktop_host.h"

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/platform_error.h"
#include "engine/ui/ui.h"
#include "publisher/core/core_manager.h"
#include "publisher/core/services/net_cash_manager.h"
#include "publisher/core/services/social_manager.h"
#include "publisher/glue/ad_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/tj.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/pay/tool_manager.h"
#include "publisher/sdk_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using ZNTOOL::ADNAME;

namespace {

class DesktopHostTest : public SdkTest {
 protected:
  // This host has default settings. A test that needs others installs a second host over it.
  DesktopHostTest() { JavaHost::Install(std::make_unique<DesktopHost>(HostSettings())); }

  // Only reads the settings and installs nothing. Malformed text makes it throw a PlatformError,
  // which the last test relies on.
  HostSettings Load(const std::string& text) {
    EXPECT_TRUE(Files::Write(folder.Path() + "/host.json", text));
    return HostSettings::Load(folder.Path());
  }

  // Returns at once. The outcome is added to the results when the video ends, true for a reward
  // and false for none.
  void Watch() {
    ZNTOOL::AdManager::Instance()->OpenAd(ADNAME::dj_mfzs,
                                          [this](bool result) { results.push_back(result); });
  }

  static Ref<SceneObject> Card() { return Scenes::FindObject("PlaceholderVideo"); }

  std::vector<bool> results;
};

TEST_F(DesktopHostTest, ExactlyTheEightRewardedPositionsAreReady) {
  // The suffix of the name decides, so a position with any other ending must report that it is not
  // ready.
  for (const ADNAME name : EnumValues<ADNAME>()) {
    EXPECT_EQ(ZNTOOL::AdManager::Instance()->IsAdReady(name), EnumName(name).ends_with("_mfzs"))
        << EnumName(name);
  }
  EXPECT_TRUE(WasLogged(R"(Analytics: TJCustomEvent("ad_video_ready", {ad_pos=gift_mfzs}))"));
}

TEST_F(DesktopHostTest, AVideoCoversTheGameAndRewardsAfterThreeRealSeconds) {
  // With game time stopped, a video timed by the game's clock would never end. The two runs stop
  // at 2.9 and 3.1 seconds, on either side of the three.
  Clock::SetTimeScale(0);
  Watch();
  RunSeconds(2.9);
  EXPECT_TRUE(results.empty());
  // A point in the corner must hit the card, or taps would reach the game beneath the video.
  EXPECT_TRUE(Ui::ObjectAt({2, 2})->IsSelfOrDescendantOf(Card()));
  RunSeconds(0.2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(Card());
  EXPECT_FALSE(AudioOutput::IsPaused());
}

TEST_F(DesktopHostTest, AVideoClosedByItsButtonOrTheBackKeyRewardsNothing) {
  Open("UI/JQHTYSPanel");
  Open("UI/JQUIManager");
  Watch();
  RunSeconds(1);
  Tap(Card()->FindDescendant("Close"));
  // The second video is closed by the back key, which must go no further: the panels opened above
  // would otherwise bring up the exit panel.
  Watch();
  PressKey(Key::Back);
  // Longer than a whole video, so a reward that still came after closing would show as a third
  // result.
  RunSeconds(4);
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_FALSE(Scenes::FindObject("ExitPanel"));
  EXPECT_FALSE(Zn::PayManager::Instance()->IsSupportExit());
}

TEST_F(DesktopHostTest, PaymentsAndLoginsFail) {
  // Takes the first argument and drops the rest, so one lambda fits callbacks of different shapes.
  const auto note = [this](bool result, const auto&...) { results.push_back(result); };
  Zn::PayManager::Instance()->OrderPay(
      7, 600, "mine", [&](Zn::PayStatus status, int payId, const std::string& userData, const std::string&) {
        EXPECT_EQ(payId, 7);
        EXPECT_EQ(userData, "mine");
        note(status == Zn::PayStatus::PaySuccess);
      });
  Zn::SocialManager::Instance()->Login(Zn::LoginType::TYPE_WX, note);
  Zn::CoreManager::Instance()->gameSystemQuery("id", note);
  Zn::CoreManager::Instance()->RequestPermission({"camera"}, note);
  Zn::NetCashManager::Instance()->NetCashWithdraw("type", 1, note);
  Zn::CoreManager::Instance()->InitGameConfig(1, note);
  // No callback may run inside the call that asked for it. The answers come with the next frames,
  // in the order of the calls, and only the last one, InitGameConfig, succeeds.
  EXPECT_TRUE(results.empty());
  RunFrames();
  EXPECT_THAT(results, ElementsAre(false, false, false, false, false, true));
}

TEST_F(DesktopHostTest, NoticesOpenAndCloseAndExitAsksForAnOrderlyQuit) {
  Zn::CoreManager::Instance()->OpenPrivacyPolicy();
  RunSeconds(1);
  Tap(Scenes::FindObject("PrivacyNotice")->FindDescendant("Done"));
  EXPECT_FALSE(Scenes::FindObject("PrivacyNotice"));
  Zn::CoreManager::Instance()->OpenUserAgreementByWeb();
  EXPECT_TRUE(Scenes::FindObject("AgreementNotice"));

  Zn::ToolManager::Instance()->ApplicationExit();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DesktopHostTest, HostJsonSetsFlagsAndConfiguration) {
  EXPECT_FALSE(ZNTOOL::CallActivity::DebugMenu());
  // The file sets some values and leaves others out. The number 90 comes back as the text "90",
  // IsPingCe stays false, and the switch vlogo is "1" though the file does not mention it.
  JavaHost::Install(std::make_unique<DesktopHost>(Load(R"({
    "flags": {"ISDEBGMENU": true, "GetEmailVivo": true}, "config": {"zdcp": 90, "Email": "a@b"}, "projectId": "1"})")));
  EXPECT_TRUE(ZNTOOL::CallActivity::DebugMenu());
  EXPECT_FALSE(ZNTOOL::CallActivity::IsPingCe());
  EXPECT_EQ(ZNTOOL::CallActivity::GetEmial(), "客服邮箱:a@b");
  EXPECT_EQ(Zn::CoreManager::Instance()->GetConfigValue("zdcp"), "90");
  EXPECT_EQ(Zn::CoreManager::Instance()->GetCustomSwitch("vlogo"), "1");
  EXPECT_EQ(Zn::CoreManager::Instance()->GetPrjid(), "1");
}

TEST_F(DesktopHostTest, AMalformedHostJsonIsNamedWithItsFault) {
  // Each pair is the text of the file and a word that the error must contain. ISDEBUGMENU is
  // refused because the known flag is spelt ISDEBGMENU, as in the test above, so a misspelt flag
  // is not silently ignored.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "line 1"},
      {"[]", "object"},
      {R"({"flag": {}})", "flag"},
      {R"({"flags": {"ISDEBUGMENU": true}})", "ISDEBUGMENU"},
      {R"({"flags": {"LOGENABLE": "yes"}})", "LOGENABLE"},
      {R"({"config": 1})", "config"},
      {R"({"timeEndpoints": ["file:///x"]})", "file:///x"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { Load(entry.first); }, testing::ThrowsMessage<PlatformError>(testing::AllOf(
                                                HasSubstr("host.json"), HasSubstr(entry.second))));
  }
}

}  // namespace
