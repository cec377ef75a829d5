/*
 * Plays the shelf of ingredients and the tray of wands with taps, drags and swipes. A vertical
 * drag picks an ingredient up, a sideways one scrolls, and a tap buys or unlocks what is locked.
 * Most tests change the templates first and call Begin afterwards, since the shelf holds copies
 * made when the level starts.
 */
#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "level/brew_test.h"
#include "level/content/level_assets.h"
#include "level/wand/grouped_wands.h"
#include "level/wand/wand.h"
#include "support/fake_java_host.h"
#include "support/pointer.h"

namespace {

class ShelfTest : public BrewTest {
 protected:
  /// Leaves only the dewberry on the first shelf, and gives its template.
  static Ref<IngredientBase> OnlyDewberry() {
    // Must come before Begin. Changes to the returned template then show in the copy on the shelf.
    LevelAssets::Instance()->ingredientGroups[0].ingredients = {{{"Dewberry"}}};
    return LevelAssets::GetIngredient("Dewberry");
  }

  bool IsOpen() const { return level->groupedIngredients->IsEnabled(); }
  // The shelf scrolls by moving as a whole, so its x is the scroll: 0 at the start and negative
  // further on.
  float Scroll() const { return level->groupedIngredients->Owner()->Position().x; }

  // Centred on x 270: a swipe of -400 goes from 470 to 70. It starts at the dewberry's height, so
  // one has to be on the shelf.
  static void Swipe(float pixels) {
    const Vec2 from(270 - pixels / 2, PixelOf(OnShelf("Dewberry")).y);
    Drag(from, from + Vec2(pixels, 0));
    Release();
  }
};

TEST_F(ShelfTest, ADropInIsNotPickedByATapAndSnapsBackWhenLetGoOutsideThePot) {
  Begin("Level01");
  const Ref<IngredientBase> berry = OnShelf("Dewberry");
  const Vec3 slot = berry->Owner()->Position();
  TapAt(PixelOf(berry));
  EXPECT_TRUE(IsOpen());

  // The second attempt shows that a berry which has snapped back can be picked up again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Drag(PixelOf(berry), PixelOf(berry) + Vec2(0, 60));
    // The shelf is closed while an ingredient is held, and opens again once it is back on its
    // slot.
    EXPECT_FALSE(IsOpen());
    EXPECT_GT(berry->Owner()->Position().y, 6);
    Release();
    RunSeconds(0.6);
    EXPECT_TRUE(IsOpen());
    EXPECT_LT(Distance(berry->Owner()->Position(), slot), 0.01f);
  }
  EXPECT_FALSE(berry->IsDone());
}

TEST_F(ShelfTest, AUsedIngredientBackOnItsSlotShowsItsRarityAgain) {
  Begin("Level01");
  const Ref<IngredientBase> berry = OnShelf("Dewberry");
  // Picking up hides the rarity. Ending the ingredient and starting the group again puts it back
  // on its slot, where the sign has to return even though the ingredient counts as used.
  berry->GrabIngredient({}, {});
  ASSERT_FALSE(berry->rarityCanvas->Owner()->IsActiveInHierarchy());
  berry->EndedIngredient();
  level->groupedIngredients->StartGroup();
  ASSERT_TRUE(berry->IsDone());
  EXPECT_TRUE(berry->rarityCanvas->Owner()->IsActiveInHierarchy());
}

TEST_F(ShelfTest, ScrollsAsFarAsItsLastSlotAndNeverPicks) {
  LevelAssets::Instance()->ingredientGroups[0].ingredients.assign(5, {{"Dewberry"}});
  Begin("Level01");
  Swipe(-400);
  // The scroll stops at its limit, and the same swipe back ends at 0 and not beyond it.
  EXPECT_NEAR(Scroll(), -7.6, 0.05);
  Swipe(400);
  EXPECT_NEAR(Scroll(), 0, 0.05);
  EXPECT_TRUE(IsOpen());
}

TEST_F(ShelfTest, WithTwoSlotsItDoesNotScroll) {
  OnlyDewberry();
  // Resized on the prefab, because the shelf is made from it in Begin.
  LevelAssets::Instance()->groupedIngredientsPrefab->ingredientPositions.resize(2);
  Begin("Level01");
  Swipe(-300);
  EXPECT_NEAR(Scroll(), 0, 0.01);
}

TEST_F(ShelfTest, SellsToThoseWhoCanPay) {
  const Ref<IngredientBase> wares = OnlyDewberry();
  wares->isPurchasable = true;
  wares->crystalPurchasePrice = 30;
  // One crystal short of the price, so the price is shown in red, and neither a drag to the pot
  // nor a tap gets the berry.
  PlayerData::SetManaCrystals(29);
  Begin("Level01");
  const Ref<IngredientBase> berry = OnShelf("Dewberry");
  EXPECT_EQ(berry->lockCanvas->Owner()->GetInChildren<Label>()->Text(), "<sprite=2><color=red>30</color>");

  Drag(PixelOf(berry), PixelOf(Vec3(0)));
  Release();
  TapAt(PixelOf(berry));
  EXPECT_TRUE(WasLogged("Not enough crystals"));
  EXPECT_FALSE(berry->IsUnlocked());

  PlayerData::SetManaCrystals(31);
  TapAt(PixelOf(berry));
  EXPECT_TRUE(berry->IsUnlocked());
  // 31 less the price of 30. The purchase unlocks the berry but does not pick it up, so the shelf
  // stays open.
  EXPECT_EQ(PlayerData::ManaCrystals(), 1);
  EXPECT_FALSE(berry->lockCanvas->Owner()->IsActive());
  EXPECT_TRUE(IsOpen());
}

TEST_F(ShelfTest, AVideoUnlocksOnlyWhileTheFunnelOffersIt) {
  FakeJavaHost::Get().results["IsPingCe"] = true;
  const Ref<IngredientBase> prize = OnlyDewberry();
  prize->isUnlockable = true;
  prize->isUnlockWithRV = true;
  LevelAssets::Funnel()->unlockIngredientsWithRV = false;
  Begin("Level01");
  const Ref<IngredientBase> berry = OnShelf("Dewberry");
  TapAt(PixelOf(berry));
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(berry->IsUnlocked());

  // The level is not restarted, so the same berry must ask the funnel at the moment of the tap and
  // not when the shelf was made.
  LevelAssets::Funnel()->unlockIngredientsWithRV = true;
  TapAt(PixelOf(berry));
  EXPECT_TRUE(berry->IsUnlocked());
}

TEST_F(ShelfTest, TheTraySellsAWandAndChoosesItAtOnce) {
  PlayerData::SetManaCrystals(70);
  Begin("Level01");
  StirIn(OnShelf("Dewberry"));
  RunSeconds(2);
  StirIn(OnShelf("Acorn"));
  RunSeconds(2);
  const Ref<GroupedWands> tray = level->groupedWands;
  const auto click = [tray](const std::string& name) {
    tray->ClickedWand(tray->Owner()->FindDescendant(name)->Get<Wand>());
  };
  // Neither of these two can be had, so the tray stays open and no crystal is spent. The moon wand
  // then takes 60 of the 70.
  click("BlossomWand");
  click("CrystalWand");
  EXPECT_TRUE(tray->IsEnabled());
  click("MoonWand");
  EXPECT_EQ(PlayerData::SelectedWand(), "MoonWand");
  EXPECT_EQ(PlayerData::ManaCrystals(), 10);
  RunSeconds(1);
  // The tray is destroyed after the choice, and a Ref to a destroyed object reads as null.
  EXPECT_FALSE(tray);
}

}  // namespace
