/*
 * Checks how the player's progress is turned into stored text and read back, including text that
 * is cut short, of the wrong kind or inconsistent. Tests either change data through the player API
 * and inspect the raw records, or plant raw records and read them through the API. Saved brewlets
 * live in a shared list in memory that reaches the preferences when saved to disk, so several
 * tests drop that list to force a fresh read. Records that cannot be read are expected to survive
 * under numbered keys.
 */
#include "foundation/save/player_data.h"

#include <cstdlib>

#include "engine/assets/records.h"
#include "engine/core/lists.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/kit_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Contribution = IngredientPrizeContribution;
using Type = Contribution::ContributionType;
using Names = PlayerData::Names;

Contribution Part(Type type, std::string tribeName, BrewletRarity rarity = BrewletRarity::Common) {
  return {.contributionType = type, .tribeName = std::move(tribeName), .rarity = rarity};
}

std::shared_ptr<SavedBrewlet> Brewlet(Names ingredients, int tier = 0) {
  return std::make_shared<SavedBrewlet>(
      SavedBrewlet{.firstName = "泡泡", .tier = tier, .ingredients = std::move(ingredients)});
}

// The fallback text tells a key that was never written from one that holds an empty list.
std::string Stored(const std::string& key) {
  return Preferences::GetString("PlayerData:" + key, "(nothing)");
}

// Runs in a child process that ends without destructors or exit handlers, so only what was
// explicitly saved and flushed reaches the next start. The exit code reports whether the flush
// succeeded.
void PlayAndSave(const std::string& dataFolder) {
  Preferences::Open(dataFolder);
  const std::shared_ptr<SavedBrewlet> brewlet = Brewlet({"Egg", "Rose"}, 1);
  Contribution wings = Part(Type::Feature, "Winged", BrewletRarity::Mythical);
  wings.bodyId.name = "Blob";
  wings.colorId = {"Red", PrizeColorLocation::Part2};
  wings.featureId = {PrizeFeatureLocation::Wings, PrizeFeatureTheme::BlackSpikes};
  brewlet->contributions = {wings};
  // The returned record is the one in the list, so a change made after SaveBrewlet is still
  // written by SaveBrewletsToDisk below.
  PlayerData::GetSavedBrewlet(PlayerData::SaveBrewlet(brewlet))->hideNewTag = true;
  PlayerData::ShowAsNewInBeastiary({"Egg", "Rose"});
  PlayerData::UnlockCauldronLevel(4);
  PlayerData::UnlockCauldronLevel(4);
  PlayerData::AddNewIngredient("Rose");
  PlayerData::SetUsedIngredients({});
  PlayerData::SetRocks(12);
  PlayerData::SetSoundEnabled(false);
  PlayerData::SetHasFocusedPortal(1, true);
  PlayerData::SaveBrewletsToDisk();
  std::_Exit(Preferences::Flush() ? 0 : 1);
}

}  // namespace

using PlayerDataTest = KitTest;

TEST_F(PlayerDataTest, RecordsKeepTheirExactTextAcrossARestart) {
  // The parent's memory never sees the child's changes; opening the same folder afterwards
  // therefore acts as a restart.
  ASSERT_EXIT(PlayAndSave(folder.Path()), testing::ExitedWithCode(0), "");
  Preferences::Open(folder.Path());

  // Enums are stored as numbers and the order of fields counts, so reordering either changes the
  // format of existing saves. The name "Winged" was not set by the test; it comes from the
  // contribution.
  const std::string brewlets =
      R"({"brewlets":[{"brewletId":0,"firstName":"泡泡","name":"Winged","tier":1,"contributions":[)"
      R"({"contributionType":2,"bodyId":{"name":"Blob"},"colorId":{"name":"Red","location":1},)"
      R"("featureId":{"location":3,"theme":25},"tribeName":"Winged","rarity":3}],)"
      R"("ingredients":["Egg","Rose"],"hideNewTag":true}]})";
  EXPECT_EQ(Stored("savedBrewlets"), brewlets);
  EXPECT_EQ(Stored("unlockedBrewletCombination"), R"({"combinations":[{"values":["Egg","Rose"],"tier":1}]})");
  EXPECT_EQ(Stored("brewletBeastiaryHasShownNewIdList"), R"({"ids":[{"id":["Egg","Rose"]}]})");
  // The same level unlocked twice is stored twice.
  EXPECT_EQ(Stored("levelUnlockedCauldron"), R"({"values":[4,4]})");
  EXPECT_EQ(Stored("newIngredients"), R"({"values":["Rose"]})");
  EXPECT_EQ(Stored("usedIngredients"), R"({"values":[]})");
  EXPECT_EQ(Preferences::GetInt("PlayerData:hasFocusedPortal1"), 1);

  EXPECT_EQ(PlayerData::Rocks(), 12);
  EXPECT_FALSE(PlayerData::SoundEnabled());
  EXPECT_TRUE(PlayerData::MusicEnabled());
  EXPECT_EQ(PlayerData::LastBrewletCreatedIngredientCount(), 2);
  EXPECT_FALSE(PlayerData::ShouldShowAsNewInBeastiary({"Egg", "Rose"}));
  ASSERT_EQ(PlayerData::GetSavedBrewlets()->brewlets.size(), 1u);
  // Writing back what was read must give identical text, which catches fields lost on loading.
  PlayerData::SaveBrewletsToDisk();
  EXPECT_EQ(Stored("savedBrewlets"), brewlets);
}

TEST_F(PlayerDataTest, ListsThatWereNeverLoadedAreNotWritten) {
  // Saving before anything was loaded must not replace an existing record with an empty list.
  PlayerData::SaveBrewletsToDisk();
  EXPECT_EQ(Stored("savedBrewlets"), "(nothing)");
  EXPECT_EQ(Stored("brewletBeastiaryHasShownNewIdList"), "(nothing)");
}

TEST_F(PlayerDataTest, DamagedTextsReadAsDefaultsAndDamagedBrewletsAreKept) {
  for (const char* key : {"newIngredients", "levelUnlockedCauldron", "unlockedBrewletCombination",
                          "brewletBeastiaryHasShownNewIdList"}) {
    Preferences::SetString(std::string("PlayerData:") + key, "[1,");
  }
  EXPECT_THAT(PlayerData::NewIngredients(), IsEmpty());
  EXPECT_FALSE(PlayerData::HasLevelUnlockedCauldron(1));
  EXPECT_TRUE(PlayerData::ShouldShowAsNewInBeastiary({"Egg"}));

  const Names damaged{R"({"brewlets":[{"brewletId":0,)", R"({"brewlets":7})"};
  for (const std::string& text : damaged) {
    Preferences::SetString("PlayerData:savedBrewlets", text);
    PlayerData::SaveBrewlet(Brewlet({"Egg"}));
    PlayerData::SaveBrewletsToDisk();
  }
  // The two damaged texts take slots 0 and 1 in the order they were met. Slot 2 stays unused, so
  // overwriting readable text makes no copy.
  EXPECT_EQ(Stored("savedBrewletsUnreadable0"), damaged[0]);
  EXPECT_EQ(Stored("savedBrewletsUnreadable1"), damaged[1]);
  EXPECT_EQ(Stored("savedBrewletsUnreadable2"), "(nothing)");
}

TEST_F(PlayerDataTest, OneDamagedItemOfAListCostsThatItemAloneAndIsKeptAside) {
  const std::string unlocked = R"({"values":["Egg",7,"Rose"]})";
  Preferences::SetString("PlayerData:unlockedIngredients", unlocked);
  // The 7 is skipped and both names survive, while the complete original text is kept under the
  // numbered key.
  EXPECT_THAT(PlayerData::UnlockedIngredients(), ElementsAre("Egg", "Rose"));
  EXPECT_EQ(Stored("unlockedIngredientsUnreadable0"), unlocked);

  // A combination whose tier cannot be read keeps its names, and the next brew of it finds it.
  Preferences::SetString("PlayerData:unlockedBrewletCombination",
                         R"({"combinations":[{"values":["A"],"tier":1},"B",{"values":["C"],"tier":"3"}]})");
  // The tier "3" is text, not a number, so it reads as 0. Brewing C matches that entry instead of
  // adding a second one, D is appended, and the bare "B" is gone.
  PlayerData::CreatedBrewletCombination({"C"}, 0);
  PlayerData::CreatedBrewletCombination({"D"}, 0);
  EXPECT_EQ(
      Stored("unlockedBrewletCombination"),
      R"({"combinations":[{"values":["A"],"tier":1},{"values":["C"],"tier":0},{"values":["D"],"tier":0}]})");
}

TEST_F(PlayerDataTest, ARecordDamagedSinceTheBackupWasWrittenIsReadFromTheBackupWhenThatIsWhole) {
  const std::string unlocked = R"({"values":["Egg","Leaf","Rose"]})";
  Preferences::Open(folder.Path());
  Preferences::SetString("PlayerData:unlockedIngredients", unlocked);
  PlayerData::SaveBrewlet(Brewlet({"A"}));
  PlayerData::SaveBrewlet(Brewlet({"B"}));
  PlayerData::SaveBrewletsToDisk();
  ASSERT_TRUE(Preferences::Flush());
  // A further change and a second flush come before the damage, so that a whole backup exists when
  // the main file is spoiled.
  Preferences::SetInt("version", 2);
  ASSERT_TRUE(Preferences::Flush());
  // Damage that still parses: an item of another kind, and a list of another kind.
  const std::string path = folder / "preferences.json";
  // Edits the file directly, behind the back of the preferences, which still hold the good values
  // until they are opened again.
  Json file = Json::Parse(Files::Read(path).value()).value();
  const std::string damagedList = R"({"values":["Egg",7,"Rose"]})";
  file.Set("PlayerData:unlockedIngredients", damagedList);
  file.Set("PlayerData:savedBrewlets", R"({"brewlets":7})");
  ASSERT_TRUE(Files::Write(path, file.Dump()));
  // Drops the list in memory; otherwise the reads below would be answered without touching the
  // damaged record.
  PlayerData::SetSavedBrewlets(nullptr);

  Preferences::Open(folder.Path());
  EXPECT_THAT(PlayerData::UnlockedIngredients(), ElementsAre("Egg", "Leaf", "Rose"));
  // The text recovered from the backup also replaces the damaged one in the main record.
  EXPECT_EQ(Stored("unlockedIngredients"), unlocked);
  EXPECT_EQ(Stored("unlockedIngredientsUnreadable0"), damagedList);
  EXPECT_EQ(Count(PlayerData::GetSavedBrewlets()->brewlets), 2);
  EXPECT_EQ(Stored("savedBrewletsUnreadable0"), R"({"brewlets":7})");
}

TEST_F(PlayerDataTest, BrewletsCutShortInTheirLastRecordKeepTheOthers) {
  for (const char* name : {"A", "B", "C"}) {
    PlayerData::SaveBrewlet(Brewlet({name}));
  }
  PlayerData::SaveBrewletsToDisk();
  const std::string whole = Stored("savedBrewlets");
  // The last "ingredients" belongs to C, so the cut leaves A and B complete and C broken off in
  // the middle.
  const std::string cut = whole.substr(0, whole.rfind("ingredients"));
  PlayerData::SetSavedBrewlets(nullptr);
  Preferences::SetString("PlayerData:savedBrewlets", cut);
  std::vector<std::string> kept;
  for (const auto& brewlet : PlayerData::GetSavedBrewlets()->brewlets) {
    kept.push_back(brewlet->ingredients.at(0));
  }
  EXPECT_THAT(kept, ElementsAre("A", "B"));
  EXPECT_EQ(Stored("savedBrewletsUnreadable0"), cut);
}

TEST_F(PlayerDataTest, WhatCannotBeReadIsKeptWhenItIsOverwritten) {
  Preferences::SetString("PlayerData:newIngredients", R"({"values":["Ca)");
  Preferences::SetString("PlayerData:rocks", "120");
  PlayerData::AddNewIngredient("Egg");
  PlayerData::SetRocks(1);
  EXPECT_EQ(Stored("newIngredientsUnreadable0"), R"({"values":["Ca)");
  // Rocks should be a number but were stored as text, so the copy is the value's JSON form, quotes
  // included. The list above was text by nature and is copied as it was.
  EXPECT_EQ(Stored("rocksUnreadable0"), R"("120")");
}

TEST_F(PlayerDataTest, BrewletsWithDamagedIdsGetNewOnes) {
  Preferences::SetString(
      "PlayerData:savedBrewlets",
      R"({"brewlets":[{"brewletId":4,"ingredients":["Egg"]},{"brewletId":4,"ingredients":["Egg"]},)"
      R"({"brewletId":-1,"ingredients":["Egg"]},{"brewletId":2147483647,"ingredients":["Egg"]}]})");
  PlayerData::SaveBrewlet(Brewlet({"Egg"}));
  std::vector<int> ids;
  for (const auto& brewlet : PlayerData::GetSavedBrewlets()->brewlets) {
    ids.push_back(brewlet->brewletId);
  }
  // The first 4 stays and its duplicate becomes 5; -1 becomes 6. The largest int becomes 7, as no
  // higher id could follow it, and the new brewlet gets 8.
  EXPECT_THAT(ids, ElementsAre(4, 5, 6, 7, 8));
}

TEST_F(PlayerDataTest, RecordsThatCannotBeBrewletsAreKeptAsideAndTheRestLoad) {
  // In each text only the brewlet with id 3 is usable. It has no tier or name and still loads,
  // whereas a tier or name of the wrong kind, or missing or non-list ingredients, rules a record
  // out.
  for (const std::string text :
       {R"({"brewlets":[null,{"brewletId":3,"ingredients":["Egg"]},null]})",
        R"({"brewlets":[{},{"brewletId":3,"ingredients":["Egg"]},{}]})",
        R"({"brewlets":[{"tier":"0","ingredients":["Egg"]},)"
        R"({"brewletId":3,"ingredients":["Egg"]},{"name":7,"ingredients":["Egg"]}]})",
        R"({"brewlets":["Egg",{"brewletId":3,"ingredients":["Egg"]},)"
        R"({"brewletId":1,"ingredients":"Egg"}]})"}) {
    SCOPED_TRACE(text);
    // Clearing both the store and the list in memory restarts the numbered keys at 0 for each
    // text.
    Preferences::Clear();
    PlayerData::SetSavedBrewlets(nullptr);
    Preferences::SetString("PlayerData:savedBrewlets", text);
    ASSERT_EQ(PlayerData::GetSavedBrewlets()->brewlets.size(), 1u);
    EXPECT_EQ(PlayerData::GetSavedBrewlets()->brewlets.front()->brewletId, 3);
    PlayerData::SaveBrewletsToDisk();
    EXPECT_EQ(Stored("savedBrewletsUnreadable0"), text);
    EXPECT_EQ(Stored("savedBrewlets"), ToJsonText(*PlayerData::GetSavedBrewlets()));
  }
}

TEST_F(PlayerDataTest, FreedIdsAreGivenOutAgainAndAnEmptiedListIsReadAgain) {
  EXPECT_EQ(PlayerData::SaveBrewlet(Brewlet({"A"})), 0);
  PlayerData::GetSavedBrewlet(0)->brewletId = 5;
  PlayerData::SaveBrewletsToDisk();
  // A new id is one above the highest in the list, here 5 + 1. Removing that brewlet frees 6 for
  // the next one.
  EXPECT_EQ(PlayerData::SaveBrewlet(Brewlet({"B"})), 6);
  PlayerData::GetSavedBrewlets()->brewlets.pop_back();
  EXPECT_EQ(PlayerData::SaveBrewlet(Brewlet({"C"})), 6);

  // An empty list counts as not loaded, so the next lookup reads the store again. Id 5 was saved
  // there, but neither brewlet with id 6 was.
  PlayerData::GetSavedBrewlets()->brewlets.clear();
  EXPECT_TRUE(PlayerData::GetSavedBrewlet(5));
  EXPECT_FALSE(PlayerData::GetSavedBrewlet(6));
}

TEST_F(PlayerDataTest, ACombinationKeepsItsHighestTierInAnyOrder) {
  PlayerData::CreatedBrewletCombination({"C", "B", "A"}, 0);
  PlayerData::CreatedBrewletCombination({"A", "B", "C"}, 1);
  PlayerData::CreatedBrewletCombination({"A", "C", "B"}, 0);
  PlayerData::CreatedBrewletCombination({"A", "B"}, 0);
  // The first spelling of the order is kept, and the later tier 0 does not lower the 1. A and B
  // alone form a combination of their own.
  EXPECT_EQ(Stored("unlockedBrewletCombination"),
            R"({"combinations":[{"values":["C","B","A"],"tier":1},{"values":["A","B"],"tier":0}]})");
}

TEST_F(PlayerDataTest, TheThirdOfSixNamesIsDroppedOnLookupButNotOnStore) {
  const Names six{"A", "B", "X", "C", "D", "E"};
  const Names five{"A", "B", "C", "D", "E"};
  PlayerData::ShowAsNewInBeastiary(six);
  // The lookup searches for A, B, C, D, E, but the stored entry still has its X, so the six names
  // count as new until those five are stored themselves.
  EXPECT_TRUE(PlayerData::ShouldShowAsNewInBeastiary(six));
  PlayerData::ShowAsNewInBeastiary(five);
  EXPECT_FALSE(PlayerData::ShouldShowAsNewInBeastiary(six));

  PlayerData::SaveBrewlet(Brewlet(six));
  // Here the saved brewlet's six names are reduced before comparing, so the five match; a list of
  // five that includes X does not, nor does a mere part of the names.
  EXPECT_TRUE(PlayerData::HasSavedBrewletUsingIngredients(five));
  EXPECT_FALSE(PlayerData::HasSavedBrewletUsingIngredients({"A", "B", "X", "C", "D"}));
  EXPECT_FALSE(PlayerData::HasSavedBrewletUsingIngredients({"A", "B"}));
}

TEST_F(PlayerDataTest, NameAndRarityComeFromTheFirstContributionOfEachType) {
  SavedBrewlet brewlet;
  EXPECT_EQ(brewlet.GetContributionName(), "");
  EXPECT_EQ(brewlet.GetContributionRarity(), BrewletRarity::Common);

  brewlet.contributions = {Part(Type::Body, "Blob", BrewletRarity::Rare),
                           Part(Type::Color, "Red", BrewletRarity::Mythical), Part(Type::Color, "Blue")};
  EXPECT_EQ(brewlet.GetContributionName(), "Red Blob");
  // Epic belongs to neither part, so the result combines Rare and Mythical instead of picking one.
  // The second colour, Blue, affects neither name nor rarity.
  EXPECT_EQ(brewlet.GetContributionRarity(), BrewletRarity::Epic);

  brewlet.contributions.push_back(Part(Type::Feature, "Horned", BrewletRarity::Rare));
  // The words go colour, feature, body, whatever the order in the list.
  EXPECT_EQ(brewlet.GetContributionName(), "Red Horned Blob");
  EXPECT_EQ(brewlet.GetContributionRarity(), BrewletRarity::Rare);
}
