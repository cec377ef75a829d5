// The built program as a player meets it: in a real window, and installed.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// What the log says as the game gets on.
constexpr const char* kRoomOpens = "GOTO SCENE 2";
constexpr const char* kShelfOpens = "ad_pos=item_mfzs";

class ProgramInAWindow : public testing::Test {
 protected:
  /// A small window, which a software renderer can fill quickly.
  void Start(const std::string& path) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    program.emplace(
        std::vector<std::string>{path, "--verbose", "--size", "180x320", "--data-dir", folder / "data"});
    ASSERT_TRUE(program->AwaitOutput(kRoomOpens)) << program->Output();
    VirtualDisplay::Do("search --sync --name ^Brewlets$ windowmove %1 0 0 windowfocus %1");
  }

  /// The game runs in real time, at any frame rate, so the click is repeated until it has worked.
  void ClickIntoTheLevel() {
    const size_t start = program->Output().size();
    const auto hasOpened = [&] { return Contains(program->Output().substr(start), kShelfOpens); };
    for (int tries = 0; tries < 40 && !hasOpened(); ++tries) {
      VirtualDisplay::Do("mousemove 90 253 click 1 sleep 0.7");
    }
    ASSERT_TRUE(hasOpened()) << program->Output();
  }

  Json QuitAndReadSave() {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(program->Output(), Not(HasSubstr("Engine fault")));
    return Json::Parse(Files::Read(folder / "data/preferences.json").value_or("")).value_or(Json());
  }

  TempFolder folder;
  VirtualDisplay display{400, 600};
  std::optional<ChildProcess> program;
};

TEST_F(ProgramInAWindow, TheMouseStartsALevelAndQuittingLeavesASave) {
  ASSERT_NO_FATAL_FAILURE(Start(Files::ProgramFolder() + "/brewlets"));
  ASSERT_NO_FATAL_FAILURE(ClickIntoTheLevel());
  // The list of Brewlets is written only by the game's own hooks, as it quits.
  EXPECT_EQ(QuitAndReadSave()["PlayerData:savedBrewlets"].AsText(), R"({"brewlets":[]})");
}

TEST_F(ProgramInAWindow, ItPlaysFromWhereItIsInstalled) {
  ChildProcess install({"cmake", "--install", Files::ProgramFolder(), "--prefix", folder / "prefix"});
  ASSERT_EQ(install.Wait(), 0) << install.Output();
  for (const char* file : {"applications/brewlets.desktop", "icons/hicolor/scalable/apps/brewlets.svg"}) {
    EXPECT_TRUE(Files::Exists(folder / "prefix/share/" + file)) << file;
  }
  ChildProcess check({folder / "prefix/bin/brewlets", "--check-content"});
  EXPECT_EQ(check.Wait(), 0) << check.Output();

  ASSERT_NO_FATAL_FAILURE(Start(folder / "prefix/bin/brewlets"));
  ASSERT_NO_FATAL_FAILURE(ClickIntoTheLevel());
  EXPECT_TRUE(QuitAndReadSave().Has("PlayerData:gardenGrid"));
}

}  // namespace
