/*
 * Tests how the page lists brewlets of a given number of ingredients, both brewed and still
 * locked. PageOf turns short strings into ingredient groups and brews, and Listed turns the page's
 * entries back into strings, so that order and content can be compared at once.
 */
#include "shell/screens/beastiary_page.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"

namespace {

using testing::ElementsAre;

/// Each letter is an ingredient: bodies A and B, colours x and y, and features that are digits.
BeastiaryPage PageOf(int count, const std::vector<std::string>& brews, const std::string& features = "0123") {
  std::vector<IngredientGroup> groups;
  for (const std::string& letters : {std::string("AB"), std::string("xy"), features}) {
    groups.emplace_back();
    for (const char letter : letters) {
      groups.back().ingredients.push_back({{{letter}}});
    }
  }
  std::vector<BrewletCombination> brewed;
  for (const std::string& letters : brews) {
    brewed.emplace_back();
    for (const char letter : letters) {
      brewed.back().values.push_back({letter});
    }
  }
  return BeastiaryPage(count, groups, brewed);
}

std::vector<std::string> Listed(const BeastiaryPage& page, bool brewed) {
  std::vector<std::string> listed;
  for (const BeastiaryPage::Combination& combination : page.AllBrewlets()) {
    // An entry with a tier has been brewed; one without is locked.
    if (combination.tier.has_value() == brewed) {
      listed.push_back(Join(combination.ingredients, ""));
    }
  }
  return listed;
}

TEST(BeastiaryPage, LockedEntriesWalkBodiesThenColoursThenRunsOfFeatures) {
  // Four ingredients are a body, a colour and two neighbouring features. Three runs (01, 12, 23)
  // times four pairs give 12 entries, less the brewed By21, which counts as By12.
  EXPECT_THAT(Listed(PageOf(4, {"By21"}), false), ElementsAre("Ax01", "Bx01", "Ay01", "By01", "Ax12", "Bx12",
                                                              "Ay12", "Ax23", "Bx23", "Ay23", "By23"));
  EXPECT_EQ(PageOf(3, {}).AllBrewlets().size(), 16u);
  EXPECT_THAT(PageOf(5, {}, "01").AllBrewlets(), testing::IsEmpty()) << "too few features for any entry";
}

TEST(BeastiaryPage, BrewsAreSortedAndListedOnceUnderTheirOwnNames) {
  const std::vector<std::string> brews = {"By0",  "A3",   "Ay2",    "A13",  "Ax?",
                                          "Ax01", "Ax10", "Bxy013", "Bx310"};
  // Sorted by index within each group: Ay2 is 0,1,2, A13 is 0,1,3, A3 is 0,3 and By0 is 1,1,0. The
  // unknown "?" drops its brew.
  EXPECT_THAT(Listed(PageOf(3, brews), true), ElementsAre("Ay2", "A13", "A3", "By0"));
  // A2 has two indexes, so Ax1 and Ax0 tie at 0,0 and keep their given order, ahead of A2 at 0,2.
  EXPECT_THAT(Listed(PageOf(3, {"A2", "Ax1", "Ax0"}), true), ElementsAre("Ax1", "Ax0", "A2"))
      << "by as many indexes as the first brew has";
  EXPECT_THAT(Listed(PageOf(3, brews), false), testing::Contains("Ay3")) << "it has the indexes of A13";
  EXPECT_THAT(Listed(PageOf(4, brews), true), ElementsAre("Ax01"));
  // The second colour is left out, so this brew and Bx310 become the same entry, listed once
  // below.
  EXPECT_THAT(Listed(PageOf(5, {"Bxy013"}), true), ElementsAre("Bx013"));
  EXPECT_THAT(Listed(PageOf(5, brews), true), ElementsAre("Bx013"));
}

}  // namespace
