/*
 * Tests what the game manager does when the menu opens and while a level is loaded: it repairs
 * saved indexes, moves old currency, picks a quality level and writes brewlets. Most tests prepare
 * preferences or player data first and then call OpenMenu, since that start is what reads them.
 */
#include "shell/game/game_manager.h"

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/life_cycle.h"
#include "garden/grid/garden_store.h"
#include "level/content/mesh_assets.h"
#include "level/flow/cauldron.h"
#include "level/flow/level.h"
#include "shell/screens/screens_test.h"

namespace {

using GameManagerTest = ScreensTest;

TEST_F(GameManagerTest, SavedIndexesOutsideTheirListsStillGiveALevel) {
  // An index below the range gives level 0, and one beyond the end gives the last cauldron.
  Preferences::SetInt("PlayerData:selectedLevelIdx", -1);
  Preferences::SetInt("PlayerData:cauldronLevel", 99);
  OpenMenu();
  EXPECT_EQ(Level::Current()->Name(), LevelAssets::GetLevel(0)->Name());
  EXPECT_EQ(Level::Current()->cauldron->Name(), MeshAssets::Instance()->cauldrons.back()->Name());
}

TEST_F(GameManagerTest, CurrencyMovesOutOfAnOlderGridAndAnUnreadableGridIsNotLost) {
  GardenGrid older = GardenStore::Layout(0).value();
  older.inventory.SetRocks(5);
  older.inventory.SetWood(3);
  PlayerData::SetSavedGardenGrid(older.ToJson());
  // The second grid cannot be parsed. Its text must survive unchanged, as overwriting it would
  // destroy the player's save.
  PlayerData::SetSavedGardenGrid2("{damaged");
  PlayerData::SetRocks(10);
  OpenMenu();
  // The grid's 5 rocks are added to the 10 already owned, not put in their place.
  EXPECT_EQ(PlayerData::Rocks(), 15);
  EXPECT_EQ(PlayerData::Wood(), 3);
  const GardenGrid stored = GardenStore::Peek(0).value();
  EXPECT_EQ(stored.inventory.Rocks() + stored.inventory.Wood(), 0) << "or the next start would pay again";
  EXPECT_EQ(PlayerData::SavedGardenGrid2(), "{damaged");
}

TEST_F(GameManagerTest, LoadingTwiceInAFrameLeavesOneLevelAndItIsCurrent) {
  OpenMenu();
  // No frame runs between the two loads, so the first level has not yet been cleared away when the
  // second is made.
  GameManager::Instance()->LoadLevel(nullptr);
  GameManager::Instance()->LoadLevel(nullptr);
  RunFrames(2);
  EXPECT_THAT(Scenes::FindAll<Level>(), testing::ElementsAre(Level::Current()));
}

TEST_F(GameManagerTest, WithoutThePreloaderAnOldAndroidGetsMediumQuality) {
  Device::SetInfo({.model = "Phone", .systemText = "Android OS 6.0 / API-23"});
  OpenMenu();
  EXPECT_EQ(Device::QualityLevel(), 1);
}

TEST_F(GameManagerTest, BrewletsAreWrittenWhenFocusIsLostButNotWhenItReturns) {
  OpenMenu();
  PlayerData::SaveBrewlet(std::make_shared<SavedBrewlet>());
  // Focus gained comes first, while nothing has been written yet; after a loss the key would exist
  // and the check would prove nothing.
  LifeCycle::NotifyFocus(true);
  EXPECT_FALSE(Preferences::Has("PlayerData:savedBrewlets"));
  LifeCycle::NotifyFocus(false);
  EXPECT_THAT(Preferences::GetString("PlayerData:savedBrewlets"), testing::HasSubstr(R"("brewletId":0)"));
}

TEST_F(GameManagerTest, TheInterstitialHookRestoresTimeAndGoesOnAtOnce) {
  OpenMenu();
  Clock::SetTimeScale(0);
  bool wentOn = false;
  EXPECT_TRUE(GameManager::Instance()->ShowInterstitial("Anywhere", [&] { wentOn = true; }));
  // No frame has run, so the callback must have been called inside ShowInterstitial itself.
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST(AdLocationTest, LocationsMatchExactly) {
  EXPECT_EQ(GameManager::GetAdName("2xWorkSpeed_RV"), ZNTOOL::ADNAME::fast_mfzs);
  // Differs only in the capital X, so the lookup is case sensitive.
  EXPECT_EQ(GameManager::GetAdName("2XWorkSpeed_RV"), ZNTOOL::ADNAME::NONE);
}

}  // namespace
