/*
 * Plays whole levels from the first shelf to the hatched Brewlet, and checks how a level moves
 * between its groups, wands and prize. Tests that need another catalogue or save change it before
 * Begin, because the level is built from it there. The level advances after delays, so the checks
 * follow a run of seconds and not the call itself.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/input.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "level/brew_test.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/flow/level_screens.h"
#include "level/flow/magic_manual.h"
#include "level/flow/rock_manual.h"
#include "level/liquid/bubble_object.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wand.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_add_more_ingredients.h"

namespace {

using testing::ElementsAre;
using Type = IngredientPrizeContribution::ContributionType;

class LevelTest : public BrewTest {
 protected:
  /// The first of two colours is in, and the question is open.
  void ReachTheQuestion() {
    // The dewberry completes the first group, and the mint leaf goes into the second, which takes
    // more than one. The index therefore stays at 1 until the question is answered.
    Begin("Level11");
    StirIn(OnShelf("Dewberry"));
    RunSeconds(2);
    StirIn(OnShelf("MintLeaf"));
    RunSeconds(1);
    ASSERT_TRUE(Question()->Owner()->IsActive());
  }

  static Ref<UI_AddMoreIngredients> Question() { return CanvasController::GetPopup<UI_AddMoreIngredients>(); }

  // Three different recipes, so that the merge's shelves can each offer something.
  static void SaveThreeSources() {
    SaveBrewletOf({"Dewberry", "Persimmon"});
    SaveBrewletOf({"Dewberry", "MintLeaf", "Persimmon"});
    SaveBrewletOf({"Dewberry", "MintLeaf", "Acorn", "Feather"});
  }
};

TEST_F(LevelTest, DecliningMoreClosesTheShelfAndKeepsTheDestroyedIngredientsBubbles) {
  ReachTheQuestion();
  // The stirred-in ingredient is destroyed, but the bubbles it coloured must outlive it, as is
  // checked below.
  EXPECT_FALSE(OnShelf("MintLeaf"));
  EXPECT_TRUE(level->groupedIngredients->IsEnabled());
  Question()->Cancel();
  EXPECT_FALSE(level->groupedIngredients->IsEnabled());
  EXPECT_TRUE(level->currentBubbleObjectColor);
  EXPECT_TRUE(level->magicManual->color->IsStruckThrough());
  EXPECT_EQ(level->magicManual->feature->Text(), "3x 特征");
  RunSeconds(2);
  // The group changes a while after the answer, not in the call to Cancel.
  EXPECT_EQ(level->currentIngredientGroupIdx, 2);
}

TEST_F(LevelTest, AgreeingToMoreKeepsTheShelf) {
  ReachTheQuestion();
  Question()->Confirm();
  RunSeconds(2);
  EXPECT_EQ(level->currentIngredientGroupIdx, 1);
  EXPECT_TRUE(level->groupedIngredients->IsEnabled());
}

TEST_F(LevelTest, AgreeingToMoreWithNothingLeftEndsTheGroup) {
  for (const Ref<IngredientBase>& ingredient : LevelAssets::Instance()->ingredients) {
    // Prices each other colour one crystal above what the player owns. Once the mint leaf is used,
    // nothing on the shelf can be taken, so agreeing to more has to end the group and not leave
    // the player stuck.
    if (ingredient->prizeContribution.contributionType == Type::Color && ingredient->Name() != "MintLeaf") {
      ingredient->isPurchasable = true;
      ingredient->crystalPurchasePrice = PlayerData::ManaCrystals() + 1;
    }
  }
  ReachTheQuestion();
  Question()->Confirm();
  RunSeconds(2);
  EXPECT_EQ(level->currentIngredientGroupIdx, 2);
}

TEST_F(LevelTest, TheLastLevelWrapsAndItsMagicFallsSilentThoughThePointerIsHeld) {
  PlayerData::SetSelectedLevelIdx(LevelAssets::GetAmountOfLevels() - 1);
  Begin("Level15");
  PlayUpToTheWave();
  const Ref<AudioSource> magic = Scenes::FindObject("mix_magic")->Get<AudioSource>();
  Input::Push(InputEvent::PointerDown(PixelOf(Vec3(0))));
  // WaveAndHatch is written out here to listen halfway: the sound plays at 2.3 seconds and is
  // silent at 2.8, with the pointer still down.
  RunSeconds(2.3);
  EXPECT_TRUE(magic->IsPlaying());
  RunSeconds(0.5);
  EXPECT_FALSE(magic->IsPlaying());
  RunSeconds(4);
  // The level after the last is the first one again, while the level just played is remembered by
  // its own index.
  EXPECT_EQ(PlayerData::SelectedLevelIdx(), 0);
  EXPECT_EQ(PlayerData::LastPlayedLevelIdx(), LevelAssets::GetAmountOfLevels() - 1);
}

TEST_F(LevelTest, WithOneUsableWandTheWaveStartsAtOnce) {
  for (const Ref<Wand>& wand : MeshAssets::Instance()->wands) {
    // Leaves one usable wand and nothing to buy. There is no choice to offer, so no tray appears
    // and the wave can begin directly.
    wand->startsUnlocked = wand->Name() == "TwigWand";
    wand->purchasable = false;
  }
  Begin("Level01");
  StirIn(OnShelf("Dewberry"));
  RunSeconds(2);
  StirIn(OnShelf("Acorn"));
  RunSeconds(2);
  EXPECT_FALSE(level->groupedWands);
  WaveAndHatch();
  EXPECT_TRUE(level->prize);
  // The book stays beside the pot, behind the hatched Brewlet.
  EXPECT_TRUE(level->magicManual->Owner()->FindChild("Book")->IsActive());
}

TEST_F(LevelTest, ALevelThatIsReplacedInMidDropLeavesTheNextOneSound) {
  Begin("Level01");
  Drag(PixelOf(OnShelf("Dewberry")), PixelOf(Vec3(0)));
  Release();
  RunSeconds(0.3);
  // The berry is in the pot but its mini-game is not over. The list is static, so the next level
  // would inherit the berry if the change of level did not clear it.
  ASSERT_EQ(MoveSpoon::objectsInCauldron.size(), 1u);
  Begin("Level02");
  EXPECT_EQ(Level::Current(), level);
  StirIn(OnShelf("Dewberry"));
  RunSeconds(2);
  // Only the new level's berry is counted, and only once.
  EXPECT_THAT(level->addedIngredients, ElementsAre("Dewberry"));
  EXPECT_EQ(level->currentIngredientGroupIdx, 1);
}

TEST_F(LevelTest, AMergeTakesABodyAColourAndFeaturesAndRemovesItsSources) {
  SaveThreeSources();
  Begin("Level09_Merge");
  EXPECT_TRUE(level->magicManual->liquid->Owner()->IsActive());
  PlayUpToTheWave();
  // The text has its active colour once the features are in, before the wave begins.
  EXPECT_EQ(level->rockManual->featureText->GetColor(), level->rockManual->activeCol);
  WaveAndHatch();

  EXPECT_EQ(level->prize->Name(), "Puff_Level2");
  EXPECT_THAT(level->prize->location, ElementsAre(PrizeFeatureLocation::Horns, PrizeFeatureLocation::Wings));
  // Drops the list held in memory, so the next read shows what was really saved. The three sources
  // are gone and one merged Brewlet is left.
  PlayerData::SavedBrewletList = nullptr;
  ASSERT_EQ(PlayerData::GetSavedBrewlets()->brewlets.size(), 1u);
  const auto merged = PlayerData::GetSavedBrewlet(level->savedBrewletId);
  EXPECT_EQ(merged->tier, 1);
  // One ingredient from each of the three shelves, being the first that each offered.
  EXPECT_THAT(merged->ingredients, ElementsAre("Dewberry", "MintLeaf", "Acorn"));
  const auto of = [](Type type) {
    return testing::Field(&IngredientPrizeContribution::contributionType, type);
  };
  EXPECT_THAT(merged->contributions, ElementsAre(of(Type::Color), of(Type::Feature), of(Type::Body)));
  EXPECT_TRUE(PlayerData::HasMergedBrewlet());
  EXPECT_EQ(PlayerData::SelectedLevelIdx(), 0);
}

TEST_F(LevelTest, AMergeWithNoGranderBodyKeepsItsSources) {
  // Takes away the body that the merge would grow into. With no result to give, the sources must
  // not be removed, or the player would lose three Brewlets for nothing.
  std::erase(MeshAssets::Instance()->prizeBodyTypes, MeshAssets::GetPrizeBody("Puff_Level2"));
  SaveThreeSources();
  Begin("Level09_Merge");
  PlayUpToTheWave();
  WaveAndHatch();
  EXPECT_TRUE(level->prizeAnim->Owner()->IsActive());
  EXPECT_FALSE(level->prize);
  EXPECT_EQ(PlayerData::GetSavedBrewlets()->brewlets.size(), 3u);
  // The game-over popup has no Brewlet to show.
  RunSeconds(6);
}

TEST_F(LevelTest, AMergeOfOnlyTwoKeepsThem) {
  // Removes a group from the template, so only two sources go into the pot. That is too few to
  // merge, and all three saved Brewlets remain.
  LevelAssets::GetLevelFromResources("Level09_Merge")->ingredientGroups.pop_back();
  SaveThreeSources();
  Begin("Level09_Merge");
  PlayUpToTheWave();
  WaveAndHatch();
  EXPECT_TRUE(level->prizeAnim->Owner()->IsActive());
  EXPECT_EQ(PlayerData::GetSavedBrewlets()->brewlets.size(), 3u);
}

}  // namespace
