/*
 * Tests the offer of a work speed boost for a watched video, from the Java setting for its period
 * to the time left on the garden's boost. The fixture opens the panels, Show brings up the offer
 * and Watch taps its button and answers as the video would. Time left is measured on a simulated
 * wall clock.
 */
#include "engine/core/clock.h"
#include "garden/grid/garden_clock.h"
#include "garden/grid/garden_grid.h"
#include "publisher/glue/auto_plaque_manager.h"
#include "publisher/sdk_test.h"
#include "publisher/toolui/auto_plaque_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

using ZNTOOL::AutoPlaqueManager;

namespace {

class AdOfferTest : public SdkTest {
 protected:
  AdOfferTest() {
    WallClock::Simulate(WallClock::kUnixEpochTicks);
    Open("UI/JQHTYSPanel");
    offer = Open("UI/JQUIManager")->FindChild("AutoPlaquePanel");
    RunFrames();
  }

  void Show() {
    ZNTOOL::ZnUIManager::Inst()->Show<ZNTOOL::AutoPlaquePanel>();
    RunSeconds(1);
  }

  void Watch(int result) {
    Tap(offer->FindDescendant("Watch"));
    EndVideo("fast_mfzs", result);
  }

  static double BoostLeft() { return GardenClock::SecondsUntil(GardenGrid::IncreaseWorkSpeedTime()); }

  Ref<SceneObject> offer;
};

TEST_F(AdOfferTest, TheOnlinePeriodReachesTheOffer) {
  java.results["getConfigValue"] = "90";
  // The value is looked up when this message arrives, so the result must be set first.
  Answer("CoreManager", "GetGameConfigCallBack", "0");
  EXPECT_EQ(AutoPlaqueManager::Instance()->IsPlaqueTime, 90);
}

TEST_F(AdOfferTest, APeriodThatIsNoNumberLeavesTheDefault) {
  java.results["getConfigValue"] = "soon";
  Answer("CoreManager", "GetGameConfigCallBack", "0");
  EXPECT_EQ(AutoPlaqueManager::Instance()->IsPlaqueTime, 40);
}

TEST_F(AdOfferTest, TheCloseButtonComesOnlyAfterTheInterstitialEvenWhenTimeStands) {
  Clock::SetTimeScale(0);
  java.results["isAdReady"] = true;
  Show();
  const Ref<SceneObject> close = offer->FindDescendant("Close");
  // With the second spent in Show this is 1.4 s: the interstitial has been requested, but the
  // button is still hidden. It appears by 1.6 s, although the time scale is 0.
  RunSeconds(0.4);
  EXPECT_EQ(LastCall(), R"(openAd("active_plaqueA"))");
  EXPECT_FALSE(close->IsActive());
  RunSeconds(0.2);
  Tap(close);
  EXPECT_FALSE(offer->IsActive());
}

TEST_F(AdOfferTest, EachWatchedVideoAddsOneMinuteHoweverOftenTheOfferWasShown) {
  java.results["isAdReady"] = true;
  Show();
  // Result 1 is a video not watched to its reward, and 0 is one that earns it.
  Watch(1);
  EXPECT_TRUE(offer->IsActive());
  EXPECT_FALSE(GardenGrid::IncreasedWorkSpeed());

  Show();
  Watch(0);
  EXPECT_FALSE(offer->IsActive());
  EXPECT_TRUE(GardenGrid::IncreasedWorkSpeed());
  EXPECT_NEAR(BoostLeft(), 60, 1.1);

  // With the second in Show, 30 of the 60 seconds are used up; one more minute makes 90. A reward
  // counted once per showing would give more.
  RunSeconds(29);
  Show();
  Watch(0);
  EXPECT_NEAR(BoostLeft(), 90, 1.5);
}

}  // namespace
