/*
 * Tests the tool panels: the exit dialog, the debug tools and the toast. Start opens the scene's
 * panels, after which taps and keys drive them and the results are read from panel state, the
 * clock, the saved currencies or the calls recorded by the fake Java host. What Java answers about
 * the build has to be set before Start.
 */
#include <limits>

#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "publisher/debug/debug_panel.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/sdk_test.h"
#include "publisher/toolui/coin_award_panel.h"
#include "publisher/toolui/hint_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

using testing::IsEmpty;
using testing::SizeIs;
using ZNTOOL::ZnUIManager;

namespace {

class ToolUiTest : public SdkTest {
 protected:
  // Not part of the constructor, because tests first set Java's answers and the saved currencies
  // that the panels find when they open.
  void Start() {
    Open("UI/JQHTYSPanel");
    ZNTOOL::YuansHTPanel::Instance()->SetHTState(true);
    tools = Open("UI/JQUIManager");
    RunFrames(2);
  }

  void OpenExitDialog() {
    PressKey(Key::Back);
    RunSeconds(1);
  }

  Ref<SceneObject> Part(const std::string& name) const {
    return tools->FindChild("ExitPanel")->FindDescendant(name);
  }
  bool IsShown(const std::string& name) const { return tools->FindChild(name)->IsActive(); }

  Ref<SceneObject> tools;
};

TEST_F(ToolUiTest, TheBackKeyStopsTheGameUntilTheDialogIsLeft) {
  Start();
  // Both ways out must restore the time scale and the HT state, and the second round shows that
  // the dialog can be opened again.
  for (const char* wayOut : {"Continue", "Close"}) {
    OpenExitDialog();
    // A second press while the dialog is open must neither close it nor raise htNumber above 1.
    PressKey(Key::Back);
    EXPECT_TRUE(IsShown("ExitPanel"));
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_EQ(ZNTOOL::YuansHTPanel::Instance()->htNumber, 1);
    Tap(Part(wayOut));
    EXPECT_FALSE(IsShown("ExitPanel"));
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(ZNTOOL::YuansHTPanel::Instance()->HTState());
  }
  EXPECT_THAT(java.CallsOf("applicationExit"), IsEmpty());
  OpenExitDialog();
  Tap(Part("Exit"));
  EXPECT_THAT(java.CallsOf("applicationExit"), SizeIs(1));
}

TEST_F(ToolUiTest, TheSdksOwnExitDialogTakesEveryBackKey) {
  java.results["isSupportExit"] = true;
  Start();
  PressKey(Key::Back);
  PressKey(Key::Back);
  EXPECT_THAT(java.CallsOf("openExitGame"), SizeIs(2));
  EXPECT_FALSE(IsShown("ExitPanel"));
}

TEST_F(ToolUiTest, OnlyTenTapsWithoutALongPauseOpenTheSdksDebugDialog) {
  Start();
  OpenExitDialog();
  // The 3 second pause after tap 9 starts the count afresh, so taps 10 to 19 are the ten that
  // count. Pauses of 1.5 seconds do not break the series. The check stands before the tap, so it
  // also proves that tap 18 opens nothing.
  for (int tap = 1; tap <= 19; ++tap) {
    EXPECT_THAT(java.CallsOf("showVQDebugDialog"), IsEmpty());
    Tap(Part("Emblem"));
    RunSeconds(tap == 9 ? 3 : 1.5);
  }
  EXPECT_THAT(java.CallsOf("showVQDebugDialog"), SizeIs(1));
}

TEST_F(ToolUiTest, AReviewBuildFillsTheCurrenciesAfterThreeSeconds) {
  java.results["IsPingCe"] = true;
  PlayerData::SetManaCrystals(120);
  PlayerData::SetRocks(50'000);
  // The largest int is left alone, whereas 50,000 rocks are brought down to 9999: filling sets the
  // amount and does not only raise it.
  PlayerData::SetWood(std::numeric_limits<int>::max());
  Start();
  RunSeconds(2.8);
  EXPECT_EQ(PlayerData::ManaCrystals(), 120);
  RunSeconds(0.4);
  EXPECT_EQ(PlayerData::ManaCrystals(), 9999);
  EXPECT_EQ(PlayerData::Rocks(), 9999);
  EXPECT_EQ(PlayerData::Wood(), std::numeric_limits<int>::max());
}

TEST_F(ToolUiTest, AnOrdinaryBuildShowsNoDebugToolsAndFillsNothing) {
  PlayerData::SetRocks(1);
  Start();
  RunSeconds(4);
  EXPECT_FALSE(IsShown("Fps"));
  EXPECT_FALSE(IsShown("DebugButton"));
  EXPECT_EQ(PlayerData::Rocks(), 1);
  EXPECT_FALSE(ZnUIManager::Inst()->Show<ZNTOOL::CoinAwardPanel>());
}

TEST_F(ToolUiTest, ADebugBuildCountsFramesAndCanSimulateAds) {
  java.results["ISDEBGMENU"] = true;
  Start();
  // Seventy frames at this rate last about 2.3 seconds, and 30.5 frames a second are shown as 30.
  RunFrames(70, 1 / 30.5);
  EXPECT_EQ(tools->FindChild("Fps")->Get<Label>()->Text(), "30");

  Tap(tools->FindChild("DebugButton"));
  RunSeconds(1);
  const Ref<SceneObject> panel = tools->FindChild("DebugPanel");
  Tap(panel->FindDescendant("AdToggle"));
  EXPECT_TRUE(ZNTOOL::CallActivity::IsAdDebug());

  // The locked round has to come first, since the panel must still be open for the second tap on
  // Close.
  for (const bool locked : {true, false}) {
    panel->Get<DebugPanel>()->isReturn = locked;
    Tap(panel->FindDescendant("Close"));
    EXPECT_EQ(panel->IsActive(), locked);
  }
}

TEST_F(ToolUiTest, AToastWrapsFromEighteenCharactersAndEachStaysTwoSeconds) {
  const Ref<HintPanel> toast = HintPanel::Instance();
  Clock::SetTimeScale(0);
  // Length is counted in UTF-16 units: fifteen letters, one for the Chinese character and two for
  // the emoji make 18, which wraps at width 500. The next text has 17 and stays narrower.
  toast->Show("aaaaaaaaaaaaaaa钻😀");
  RunSeconds(1);
  const Ref<UiRect> box = toast->Owner()->FindChild("Cansas/Image")->Get<UiRect>();
  EXPECT_EQ(box->Width(), 500);

  // Replaces the first toast after one second and gets two full seconds of its own, even with the
  // time scale at 0.
  toast->Show("aaaaaaaaaaaaaaa钻石");
  RunSeconds(1.9);
  EXPECT_LT(box->Width(), 450);
  EXPECT_TRUE(box->Owner()->IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(box->Owner()->IsActive());
}

}  // namespace
