/*
 * Checks the pictures taken of saved Brewlets and the names given to them. Photograph builds a
 * saved Brewlet by its id and stores an icon that LoadSprite gives back, so the tests cover a
 * Brewlet that cannot be built, a damaged file and a folder that cannot be made.
 */
#include "level/creature/brewlet_images.h"

#include "engine/platform/files.h"
#include "foundation/save/player_data.h"
#include "level/brew_test.h"
#include "level/creature/brewlet_names.h"

namespace {

using BrewletImagesTest = BrewTest;
using BrewletNamesTest = BrewTest;

TEST_F(BrewletImagesTest, ABrewletWithNoModelGetsNoPicture) {
  // Two ways to have no model: a recipe of only a mint leaf, and an id under which nothing was
  // saved.
  for (const int id : {SaveBrewletOf({"MintLeaf"}), 77}) {
    EXPECT_FALSE(BrewletImages::Photograph(id));
    EXPECT_FALSE(Files::Exists(BrewletImages::IconPath(id)));
    // The photographer has to be switched off again even when there was nothing to photograph.
    EXPECT_FALSE(BrewletImages::Instance()->Owner()->IsActive());
  }
}

TEST_F(BrewletImagesTest, ADamagedFileIsNoIconAndANewPictureReplacesTheOld) {
  const int id = SaveBrewletOf({"Dewberry"});
  Files::CreateFolder(Files::DataFolder() + "/brewlet_icons");
  // Begins like a PNG but holds no image, so the file's presence alone must not count as an icon.
  ASSERT_TRUE(Files::Write(BrewletImages::IconPath(id), "\x89PNG, cut short"));
  EXPECT_FALSE(BrewletImages::LoadSprite(id));

  const auto first = BrewletImages::Photograph(id);
  const auto second = BrewletImages::Photograph(id);
  EXPECT_NE(first, second);
  EXPECT_EQ(BrewletImages::LoadSprite(id), second);
}

TEST_F(BrewletImagesTest, AnIconThatCannotBeWrittenStillServesThisRun) {
  // A plain file with the folder's name keeps the folder from being created, so the icon cannot be
  // written.
  ASSERT_TRUE(Files::Write(Files::DataFolder() + "/brewlet_icons", "a file where the folder should be"));
  EXPECT_TRUE(BrewletImages::Photograph(SaveBrewletOf({"Dewberry"})));
  EXPECT_TRUE(WasLogged("Could not write"));
}

TEST_F(BrewletNamesTest, GivesEachNameOnceAndNeverABlankOne) {
  // Three names among blank lines, with both kinds of line ending. A carriage return left on would
  // make "Ann" differ.
  WriteContent("text/brewletNames.txt", "Ann\r\n\r\nBo\n\nCy\n");
  BrewletNames::LoadNames();
  const auto next = [] { return PlayerData::GetSavedBrewlet(SaveBrewletOf({"Dewberry"}))->firstName; };
  EXPECT_THAT(std::vector({next(), next(), next()}), testing::UnorderedElementsAre("Ann", "Bo", "Cy"));
  EXPECT_FALSE(WasLogged("All brewlet names have been used!"));
  // The fourth Brewlet finds the three names used up. It gets one of them again, and only now is
  // that logged.
  EXPECT_THAT(next(), testing::AnyOf("Ann", "Bo", "Cy"));
  EXPECT_TRUE(WasLogged("All brewlet names have been used!"));
}

}  // namespace
