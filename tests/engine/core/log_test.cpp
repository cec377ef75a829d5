/*
 * Checks the log at two levels: through the open log file and its listeners, and directly on
 * RepeatedLines, which is handed its times as arguments. A line that differs from an earlier one
 * only in its numbers is held back for up to a second, then written with a count of those left
 * out. Listeners are told of every line at once, so the first test compares both outputs.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/repeated_lines.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Drops the first two words of the line, leaving the level letter and the text. A line with
    // fewer than two spaces is kept whole, since npos + 1 wraps to 0.
    lines.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
  }
  return lines;
}

TEST(LogTest, ALineOfEveryFrameIsWrittenOnceASecondWithHowManyWereLeftOut) {
  const TempFolder folder;
  ASSERT_TRUE(OpenLog(folder / "game.log", false));
  int heard = 0;
  LogWritten().Add([&](LogLevel, std::string_view text) { heard += text.starts_with("processProgress"); });
  constexpr int kFrames = 150;
  for (int frame = 0; frame < kFrames; ++frame) {
    Clock::BeginFrame(1.0 / 60);
    LogInfo("processProgress " + ToText(frame / 100.0));
    LogInfo(Format("({0}, 2, -{1})", frame * 0.5, frame));
    if (frame == 70) {
      // These two differ only in a number, so the second is held back like any repeat. It must
      // still turn up in the file later.
      LogWarning("Brewlet 3 placed");
      LogWarning("Brewlet 4 placed");
    }
  }
  // A frame of a whole second makes everything held back fall due, so the counts below add up to
  // all 150 frames.
  Clock::BeginFrame(1);
  LogInfo("done");

  const std::vector<std::string> lines = LinesOf(folder / "game.log");
  EXPECT_EQ(heard, kFrames) << "listeners hear every line";
  int progressLines = 0;
  int leftOut = 0;
  for (const std::string& line : lines) {
    if (!line.starts_with("I processProgress ")) {
      continue;
    }
    ++progressLines;
    // The progress text has no bracket of its own, so " (" can only open the count; two characters
    // on, stoi reads its digits.
    if (const size_t count = line.find(" ("); count != std::string::npos) {
      leftOut += std::stoi(line.substr(count + 2));
    }
  }
  EXPECT_LE(progressLines, 4) << "two and a half seconds of frames";
  EXPECT_EQ(progressLines + leftOut, kFrames);
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("I processProgress 1.49 (")));
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("I (74.5, 2, -149) (")));
  EXPECT_THAT(lines, testing::Contains("W Brewlet 3 placed"));
  EXPECT_THAT(lines, testing::Contains("W Brewlet 4 placed")) << "the last of a second is written";
  EXPECT_EQ(lines.back(), "I done");
}

TEST(LogTest, LinesAreAlikeWhenOnlyTheirNumbersDiffer) {
  const struct {
    LogLevel level;
    const char* first;
    const char* second;
    bool alike;
  } cases[] = {
      {LogLevel::Info, "(1.5, -2, 3)", "(-0.25, 40, 3)", true},
      {LogLevel::Info, "winSizeW:1080 winSizeH:2045.6471", "winSizeW:720 winSizeH:1280", true},
      {LogLevel::Info, "Shaders on Drake", "Shaders on Puff", false},
      {LogLevel::Error, "列表没有mix_cut音效", "列表没有explore_fix音效", false},
      {LogLevel::Info, "a-b", "a-1", false},
      {LogLevel::Info, "dt 6.330667e-05 of 1E+2", "dt 0.5 of -3", true},
      {LogLevel::Info, "at 2e", "at 2f", false},
  };
  for (const auto& [level, first, second, alike] : cases) {
    RepeatedLines repeated;
    repeated.Take({level, first}, 0);
    // Half a second after the first line, an alike one is withheld: nothing comes back here and
    // TakeAll hands over one line. An unlike one comes back at once and leaves TakeAll empty.
    const std::vector<RepeatedLines::Line> written = repeated.Take({level, second}, 0.5);
    EXPECT_EQ(written.empty(), alike) << first << " | " << second;
    EXPECT_THAT(repeated.TakeAll(), testing::SizeIs(alike ? 1 : 0)) << first << " | " << second;
  }
  RepeatedLines repeated;
  repeated.Take({LogLevel::Info, "same"}, 0);
  EXPECT_THAT(repeated.Take({LogLevel::Error, "same"}, 0), testing::SizeIs(1)) << "nor are levels alike";
}

TEST(LogTest, ALongLineIsCutWhereACharacterBeginsWithHowMuchWasLeftOut) {
  std::string heard;
  LogWritten().Add([&](LogLevel, std::string_view text) { heard = text; });
  std::string text = "x";
  for (int letter = 0; letter < 100'000; ++letter) {
    text += "é";
  }
  // The text is 1 + 2 * 100,000 = 200,001 bytes. A cut at byte 4096 would split a two-byte letter,
  // so 4095 are kept and 195,906 reported.
  LogInfo(text);
  EXPECT_LT(heard.size(), 4200);
  // "x" and 2047 whole letters are kept.
  EXPECT_THAT(heard, testing::EndsWith("é... (" + std::to_string(text.size() - 4095) + " bytes left out)"));
}

TEST(LogTest, TheTableOfAlikeLinesIsBoundedInBytesAsWellAsInKinds) {
  RepeatedLines repeated;
  repeated.Take({LogLevel::Info, "progress 1"}, 0);
  repeated.Take({LogLevel::Info, "progress 2"}, 0.1);
  // Far fewer kinds than the table may hold, but a few MB of them, all in one second.
  bool keptBackWritten = false;
  for (int kind = 0; kind < 400 && !keptBackWritten; ++kind) {
    // Names are two letters, such as "bb" for kind 27, because digits would make all the lines
    // alike. At time 0.2 no second has passed, so only the size of the table can force "progress
    // 2" out.
    const std::string name = {static_cast<char>('a' + kind % 26), static_cast<char>('a' + kind / 26)};
    for (const RepeatedLines::Line& line :
         repeated.Take({LogLevel::Info, name + std::string(4000, '.')}, 0.2)) {
      keptBackWritten = keptBackWritten || line.text == "progress 2";
    }
  }
  EXPECT_TRUE(keptBackWritten) << "what the table held back is written before it grows past its bytes";
}

}  // namespace
