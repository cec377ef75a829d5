/*
 * Checks the stored preferences, date texts, Java flags, logging and text table that the game
 * reaches through small static classes and a singleton. Several of these keep a cache above
 * Preferences, so the tests either reopen the store or read through another class to see what
 * really lies beneath. Flags are answered from `java.results`, or made to fail through
 * `java.failing`.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/date_text.h"
#include "publisher/glue/game_data.h"
#include "publisher/glue/game_log.h"
#include "publisher/glue/language_manager.h"
#include "publisher/glue/zn_player_prefs.h"
#include "publisher/sdk/development_host.h"
#include "publisher/sdk_test.h"

using ZNTOOL::CallActivity;
using ZNTOOL::GameData;

namespace {

using GlueTest = SdkTest;

TEST_F(GlueTest, TheFirstDefaultSticksAndOnlyIntegersAreFlushed) {
  Preferences::Open(folder.Path());
  EXPECT_EQ(ZnPlayerPrefs::GetInt("a", 5), 5);
  // The default 5 was stored by the call before, so the new default 7 is ignored.
  EXPECT_EQ(ZnPlayerPrefs::GetInt("a", 7), 5);
  ZnPlayerPrefs::SetInt("a", 1);
  ZnPlayerPrefs::SetStr("b", "text");

  // Opening the folder again brings back only what was flushed: SetInt wrote its value out, SetStr
  // did not.
  Preferences::Open(folder.Path());
  EXPECT_EQ(Preferences::GetInt("a"), 1);
  EXPECT_FALSE(Preferences::Has("b"));
}

TEST_F(GlueTest, DeletedValuesLeaveTheCache) {
  GameData::SetInt("a", 1);
  GameData::SetBool("b", true);
  ZnPlayerPrefs::SetStr("c", "text");
  GameData::Delete("a");
  // The fresh default 9 would not come back if the cache still held the 1.
  EXPECT_EQ(GameData::GetInt("a", 9), 9);
  EXPECT_TRUE(GameData::GetBool("b"));
  GameData::DeleteAll();
  EXPECT_FALSE(GameData::GetBool("b"));
  // DeleteAll on one class also has to empty what was set through the other.
  EXPECT_EQ(ZnPlayerPrefs::GetStr("c"), "");
}

TEST_F(GlueTest, DatesGoThroughTextAndImpossibleOnesAreRefused) {
  // These seconds after the Unix epoch fall on 29 February 2024 at 13:04:05. The date exists only
  // in a leap year, and the afternoon hour shows that the text counts to 24.
  const int64_t leapDay = WallClock::kUnixEpochTicks + 1'709'211'845 * WallClock::kTicksPerSecond;
  GameData::SetDateTime("when", leapDay);
  EXPECT_EQ(Preferences::GetString("when"), "2024-02-29 13:04:05");
  EXPECT_EQ(GameData::GetDateTime("when", 0), leapDay);
  EXPECT_EQ(DateText::Parse("2024/2/29"), DateText::Midnight(leapDay));
  // Refused are, among others, 29 February of a common year, hour 24, a year of five digits and a
  // date without its day. Each makes GetDateTime return the given default, 5.
  for (const char* text : {"", "2023-02-29", "2024-02-29 24:00:00", "99999-01-01", "2024-01", "tomorrow"}) {
    Preferences::SetString("when", text);
    EXPECT_EQ(GameData::GetDateTime("when", 5), 5) << text;
  }
}

TEST_F(GlueTest, FlagsComeFromTheActivityAndAFailedCallReadsAsOff) {
  GameLog::Log("quiet");
  EXPECT_EQ(CallActivity::GetEmial(), "");

  java.results = {{"LOGENABLE", true}, {"GetEmailOppo", true}, {"getConfigTalvexValue", "123"}};
  // The braces must come out as written and not be taken for a placeholder.
  GameLog::Log("{0}loud");
  EXPECT_EQ(CallActivity::GetEmial(), "客服QQ:123");

  // The results still say true, so it is the failing call itself that reads as off.
  java.failing = {"LOGENABLE", "GetEmailOppo"};
  GameLog::Log("quiet");
  EXPECT_EQ(CallActivity::GetEmial(), "");
  EXPECT_TRUE(WasLogged("<color=yellow>{0}loud</color>"));
  EXPECT_FALSE(WasLogged("quiet"));
}

TEST_F(GlueTest, OnTheDevelopmentHostTheAssetGivesTheFlags) {
  EXPECT_FALSE(CallActivity::DebugMenu());
  Zn::DevelopmentHost::SetOn(true);
  EXPECT_TRUE(CallActivity::DebugMenu());
}

TEST_F(GlueTest, TheTextTableIsLoadedOnFirstUse) {
  EXPECT_EQ(LanguageManager::Instance()->GetValue("Cancel"), "取消");
  // An unknown key gives no value at all, which a caller can tell from an empty text.
  EXPECT_EQ(LanguageManager::Instance()->GetValue("x"), std::nullopt);
  EXPECT_EQ(LanguageManager::Instance()->Name(), "(singleton)LanguageManager");
}

}  // namespace
