/*
 * Tests the brewing display and the game over screen that follows a level. Win ends the level
 * through the game manager, after which simulated time brings up the interstitial, the buttons and
 * the crystal count. Videos are answered by posting Java's message, and results are read from the
 * labels and the saved crystals. The reward for a level is already saved when the screen starts to
 * count it up.
 */
#include <set>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/java/java_answers.h"
#include "engine/ui/image.h"
#include "level/content/level_assets.h"
#include "shell/game/game_manager.h"
#include "shell/screens/screens_test.h"
#include "shell/screens/ui_game_over.h"
#include "shell/screens/ui_ingame.h"
#include "support/fake_java_host.h"

namespace {

class BrewingScreens : public ScreensTest {
 protected:
  static void Win() {
    CanvasController::Instance()->CloseAllPanels();
    GameManager::Instance()->PlayerWon();
  }

  static bool SawInterstitial() {
    return Contains(FakeJavaHost::Get().CallsOf("openAd"), "openAd(\"level_fail\")");
  }

  /// The game over, with its video offered, of a level that brought the player to this many crystals.
  static void WinWithTheVideoReady(int crystals) {
    // Set before the game over appears, so that it finds an ad ready and offers the video.
    FakeJavaHost::Get().results["isAdReady"] = true;
    PlayerData::SetManaCrystals(crystals);
    OpenMenu();
    Win();
    RunSeconds(2);
  }

  static void EndVideo(int result) {
    JavaAnswers::Post("ADManager", "VideoCallBack",
                      Format(R"({"adName":"double_mfzs","adResult":{0}})", result));
    RunFrames(2);
  }
};

TEST_F(BrewingScreens, TheDisplayEasesItsBarsAndCountsFinishedGroups) {
  OpenMenu();
  Tap(Find({"Main", "Start"}));
  const Ref<UI_Ingame> display = CanvasController::GetPanel<UI_Ingame>();
  display->ShowIngredientProgressBar();
  display->wantedFill = 1;
  RunFrames(2);
  // Each frame covers a fifth of the distance left: 0.2 after the first, then 0.2 + 0.8 / 5 =
  // 0.36.
  EXPECT_FLOAT_EQ(Find({"WorkBar", "Fill"})->Get<Image>()->FillAmount(), 0.36f);
  display->ShowIngredientProgressBarCauldron();
  EXPECT_EQ(Find({"PourBar", "Fill"})->Get<Image>()->FillAmount(), 0);

  display->SetLevelStep({2, Level::LevelSteps::Ingredient});
  display->SetLevelStep({0, Level::LevelSteps::Stir});
  EXPECT_TRUE(Find({"Step2/Done"})->IsActive());
  EXPECT_FALSE(Find({"Step3/Done"})->IsActive());
}

TEST_F(BrewingScreens, OnlyALaterGameOverShowsAnInterstitialBeforeItsNextButton) {
  FakeJavaHost::Get().results["isAdReady"] = true;
  OpenMenu();
  // Both rounds share one session, so the second win is the later one. The button stays hidden at
  // 1.4 seconds and is there at 1.6 in both rounds, with or without an interstitial.
  for (const bool isLater : {false, true}) {
    Win();
    RunSeconds(1.4);
    EXPECT_EQ(SawInterstitial(), isLater);
    EXPECT_FALSE(Find({"GameOver/Next"})->IsActive());
    RunSeconds(0.2);
    EXPECT_TRUE(Find({"GameOver/Next"})->IsActive());
  }
}

TEST_F(BrewingScreens, ALevelThatHatchedNothingDoesNotPresentAnOlderBrewlet) {
  // Saved beforehand, so a screen that simply took the newest saved brewlet would show this name.
  const auto older = std::make_shared<SavedBrewlet>();
  older->firstName = "Older";
  PlayerData::SaveBrewlet(older);
  OpenMenu();
  Win();
  RunSeconds(2);
  EXPECT_EQ(TextOf({"GameOver", "Name"}), "");
}

TEST_F(BrewingScreens, OnlyAWatchedVideoDoublesTheCrystalsWhichAreThenCountedUp) {
  WinWithTheVideoReady(50);
  // The level's 10 crystals are already in the 50, so the label starts at 40. Doubling adds
  // another 10, and the count ends at 60.
  EXPECT_EQ(TextOf({"GameOver", "Amount"}), "<sprite=0>40");

  Tap(Find({"GameOver", "Double"}));
  // Result 1 gives nothing, and the button must still work for a second try.
  EndVideo(1);
  EXPECT_EQ(PlayerData::ManaCrystals(), 50);

  Tap(Find({"GameOver", "Double"}));
  EndVideo(0);
  RunSeconds(1.9);
  EXPECT_EQ(TextOf({"GameOver", "Amount"}), "<sprite=0>60");
  RunSeconds(2);
  EXPECT_FALSE(Find({"GameOver"})->IsActive());
}

TEST_F(BrewingScreens, AVideoWatchedWhileTheCrystalsFlyIsCountedIn) {
  WinWithTheVideoReady(50);
  Tap(Find({"GameOver", "Double"}));
  // Next starts the crystals flying before the video's answer arrives, so the second reward falls
  // into a running count.
  TapOn(Find({"GameOver", "Next"}));
  EndVideo(0);
  EXPECT_EQ(PlayerData::ManaCrystals(), 60);

  // The count runs from before both rewards, not from before the second alone.
  std::set<int> counted;
  for (int frame = 0; frame < 110; ++frame) {
    RunFrames(1);
    counted.insert(
        ParseInt(TextOf({"GameOver", "Amount"}).substr(std::string("<sprite=0>").size())).value_or(0));
  }
  EXPECT_EQ(*counted.begin(), 40);
  EXPECT_EQ(*counted.rbegin(), 60);
  // A value in between shows that the label counts up and does not jump to the total.
  EXPECT_TRUE(counted.contains(45));
}

TEST_F(BrewingScreens, ARetryAfterTheLastLevelSelectsThatLevel) {
  OpenMenu();
  Win();
  CanvasController::GetPopup<UI_GameOver>()->ClickedRetry();
  // Indexes start at 0, so with three levels this would be 2.
  EXPECT_EQ(PlayerData::SelectedLevelIdx(), LevelAssets::GetAmountOfLevels() - 1);
}

}  // namespace
