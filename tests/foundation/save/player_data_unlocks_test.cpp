/*
 * Checks unlocks of wands, cauldron levels and ingredients against the game's own catalogues
 * instead of made-up data. Expectations are derived from what the catalogues hold, so content can
 * change without rewriting them, as long as the needed kinds of entries exist.
 */
#include "engine/core/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/kit_test.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/wand.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Against the real catalogues.
using PlayerUnlocksTest = KitTest;

TEST_F(PlayerUnlocksTest, WandsStartAsTheCatalogueSaysAndUnlockOnce) {
  for (const Ref<Wand>& wand : MeshAssets::Instance()->wands) {
    EXPECT_EQ(PlayerData::HasUsedWand(wand->Name()), wand->startsUnlocked);
    // The result tells whether the call changed anything: true for a locked wand, false for one
    // already unlocked. The check above must come first, since this call alters its answer.
    EXPECT_EQ(PlayerData::UnlockWand(wand->Name()), !wand->startsUnlocked);
    EXPECT_FALSE(PlayerData::UnlockWand(wand->Name()));
  }
  EXPECT_EQ(PlayerData::UnlockedWands().size(), MeshAssets::Instance()->wands.size());

  Preferences::SetString("PlayerData:unlockedWands", "damaged");
  // With an unreadable record, the list of unlocked wands falls back to the used ones.
  EXPECT_EQ(PlayerData::UnlockedWands(), PlayerData::GetUsedWands());
}

TEST_F(PlayerUnlocksTest, TheCauldronLevelStaysInsideTheCatalogue) {
  PlayerData::SetCauldronLevel(99);
  // Levels are indexes, so 99 is limited to the last cauldron and -1 to 0.
  EXPECT_EQ(PlayerData::CauldronLevel(), Count(MeshAssets::Instance()->cauldrons) - 1);
  PlayerData::SetCauldronLevel(-1);
  EXPECT_EQ(PlayerData::CauldronLevel(), 0);
}

TEST_F(PlayerUnlocksTest, UnlockingAnUnknownOrAFreeIngredientChangesNothing) {
  const auto& ingredients = LevelAssets::Instance()->ingredients;
  // An ingredient with no way to be unlocked is free from the start; the assertion below guards
  // the dereference.
  const auto free = std::ranges::find_if(ingredients, [](auto one) { return !one->IsUnlockableAnyType(); });
  ASSERT_NE(free, ingredients.end());
  PlayerData::UnlockIngredient((*free)->Name());
  PlayerData::UnlockIngredient("Moonbeam?");
  EXPECT_TRUE(PlayerData::IsIngredientUnlocked((*free)->Name()));
  EXPECT_FALSE(PlayerData::IsIngredientUnlocked("Moonbeam?"));
  EXPECT_THAT(PlayerData::UnlockedIngredients(), IsEmpty());
  EXPECT_THAT(PlayerData::NewIngredients(), IsEmpty());
}

TEST_F(PlayerUnlocksTest, UnlockingAgainOnlyMarksAnIngredientAsNewAgain) {
  // Unlocking tells the game manager, which needs its scene.
  OpenScene("Room");
  const std::string name = LevelAssets::Instance()->ingredientLootTable.at(0).ingredients.at(0).name;
  const int remaining = PlayerData::LootTableIngredientCountRemaining();
  PlayerData::UnlockIngredient(name);
  // Removing the mark first lets the second unlock show that it sets the mark again, while the
  // unlocked list gains no duplicate and the remaining count drops by just 1.
  PlayerData::RemoveNewIngredient(name);
  EXPECT_FALSE(PlayerData::IsNewIngredient(name));
  PlayerData::UnlockIngredient(name);
  EXPECT_THAT(PlayerData::UnlockedIngredients(), ElementsAre(name));
  EXPECT_THAT(PlayerData::NewIngredients(), ElementsAre(name));
  EXPECT_EQ(PlayerData::LootTableIngredientCountRemaining(), remaining - 1);
}
