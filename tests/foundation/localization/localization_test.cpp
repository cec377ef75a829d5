/*
 * Checks that text lookups read a JSON table written by the test, and that components bound to
 * labels redraw when the player's data changes. Each test writes its table before the first
 * lookup, spawns labels from JSON where it needs them, and compares the resulting text.
 */
#include "foundation/kit_test.h"
#include "foundation/localization/text_data_displayer.h"

class LocalizationTest : public KitTest {
 protected:
  void WriteTable(const std::string& text) { WriteContent("text/TextData.txt", text); }

  Ref<Label> Displayer(const std::string& fields) {
    return Spawn(R"({"components": {"Label": {"text": "authored"}, "TextDataDisplayer": {)" + fields + "}}}")
        ->Get<Label>();
  }
};

TEST_F(LocalizationTest, TheFirstEntryWinsAndAnIdWithNoTextStandsForItself) {
  WriteTable(
      R"({"textData": [{"name": "hi", "text": "你好{0}"}, {"name": "hi", "text": "late"}, {"name": "blank"}]})");
  EXPECT_EQ(Localization::GetStringFormatted("hi", {"!"}), "你好!");
  EXPECT_EQ(Localization::GetString("blank"), "blank");
  EXPECT_EQ(Localization::GetString("HI"), "HI");
  // Two misses are logged: the entry without a text, and the upper-case id, because lookup is
  // case-sensitive.
  EXPECT_EQ(TimesLogged("No text for id: "), 2);
}

TEST_F(LocalizationTest, AnUnreadableTableIsEmpty) {
  WriteTable("{\"textData\": [");
  EXPECT_EQ(Localization::GetString("hi"), "hi");
  EXPECT_FALSE(Localization::GetAlert(AlertTypes{2}));
  EXPECT_TRUE(WasLogged("No alert for id: 2"));
}

TEST_F(LocalizationTest, DisplayersFollowThePlayersDataWhileTheyAreEnabled) {
  WriteTable(
      R"({"textData": [{"name": "status", "text": "第{0}关 {1}"}, {"name": "title", "text": "花园"}]})");
  const Ref<Label> rocks = Displayer(R"("values": ["Rocks", "Wood"])");
  const Ref<Label> status =
      Displayer(R"("values": ["SelectedLevelNumber", "Rocks"], "localizerId": "status")");
  EXPECT_EQ(Displayer(R"("localizerId": "title")")->Text(), "花园");
  EXPECT_EQ(Displayer("")->Text(), "authored");

  PlayerData::SetRocks(10000);
  EXPECT_EQ(rocks->Text(), "10000");
  rocks->Owner()->SetActive(false);
  PlayerData::SetRocks(25999);
  EXPECT_EQ(rocks->Text(), "10000");
  // Thousands are cut, not rounded, so 25999 reads 25k, while 10000 above still shows its digits
  // in full.
  EXPECT_EQ(status->Text(), "第1关 25k");
  // Enabling catches up with the change that was missed while inactive.
  rocks->Owner()->SetActive(true);
  EXPECT_EQ(rocks->Text(), "25k");
}
