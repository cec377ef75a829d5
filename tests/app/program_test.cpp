#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/platform/files.h"
#include "support/child_process.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

/// Runs the built program as a player would, on a machine with no display and no sound device.
class Program : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  }

  static ChildProcess Start(Words arguments) {
    arguments.insert(arguments.begin(), Files::ProgramFolder() + "/brewlets");
    return ChildProcess(std::move(arguments));
  }

  static void ExpectRefusal(const Words& arguments, int exitCode, const std::string& reason) {
    ChildProcess program = Start(arguments);
    EXPECT_EQ(program.Wait(), exitCode) << reason;
    EXPECT_THAT(program.Output(), AllOf(MatchesRegex("brewlets: [^\n]+\n"), HasSubstr(reason)));
  }

  TempFolder home;
};

TEST_F(Program, HelpAndVersionTouchNothing) {
  for (const auto& [option, text] :
       {std::pair("--help", "--data-dir"), std::pair("--version", "Brewlets 1.")}) {
    ChildProcess program = Start({option});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(text));
  }
  EXPECT_FALSE(Files::Exists(home / "brewlets"));
}

TEST_F(Program, ABadCommandLineGetsOneLine) {
  ExpectRefusal({"--colour"}, 2, "--colour");
  ExpectRefusal({"--size"}, 2, "--size");
  ExpectRefusal({"--data-dir", ""}, 2, "--data-dir");
  for (const char* size : {"540", "540x", "0x0", "540x-960", "540x960x2", "99999999999x960"}) {
    ExpectRefusal({"--size", size}, 2, "WxH");
  }
}

TEST_F(Program, AMachineThatCannotRunItGetsOneLine) {
  ASSERT_TRUE(Files::Write(home / "file", ""));
  ExpectRefusal({"--data-dir", home / "file/folder"}, 1, "cannot use the data folder");

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ExpectRefusal({}, 1, "OpenGL ES 3.0");
  unsetenv("SDL_VIDEODRIVER");
  ExpectRefusal({}, 1, "no display");
  setenv("DISPLAY", ":4321", 1);
  ExpectRefusal({}, 1, "cannot open the display");
}

TEST_F(Program, ASecondGameIsRefusedUntilASignalHasQuitTheFirst) {
  for (const int signal : {SIGTERM, SIGINT}) {
    ChildProcess first = Start({"--verbose", "--size", "180x320"});
    ASSERT_TRUE(first.AwaitOutput("seed")) << first.Output();
    ExpectRefusal({}, 1, "already running");
    first.Signal(signal);
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_THAT(first.Output(), HasSubstr("Quit"));
  }
  EXPECT_THAT(Files::Read(home / "brewlets/brewlets.log").value_or(""), HasSubstr("Quit"));
}

// Even root cannot write to a read-only mount, which a private mount namespace makes without touching the
// host.
TEST_F(Program, AReadOnlyDataFolderIsPlayedAndKeptAsItWas) {
  const std::string folder = home / "brewlets";
  ASSERT_TRUE(Files::CreateFolder(folder));
  ASSERT_TRUE(Files::Write(folder + "/preferences.json", R"({"Rocks": 7})"));
  const std::string program = Files::ProgramFolder() + "/brewlets";
  const std::string script =
      R"((mount --bind "$1" "$1" && mount -o remount,bind,ro "$1") || exit 77; exec "$2" --size 180x320)";
  ChildProcess readOnly({"unshare", "--mount", "sh", "-c", script, "sh", folder, program});
  if (!readOnly.AwaitOutput("is read-only, so the game cannot be saved")) {
    const int exitCode = readOnly.Wait();
    if (exitCode == 77) {
      GTEST_SKIP() << "no read-only mount could be made here: " << readOnly.Output();
    }
    FAIL() << "exit code " << exitCode << ": " << readOnly.Output();
  }
  readOnly.Signal(SIGTERM);
  EXPECT_EQ(readOnly.Wait(), 0) << readOnly.Output();
  EXPECT_EQ(Files::Read(folder + "/preferences.json"), R"({"Rocks": 7})");
  EXPECT_FALSE(Files::Exists(folder + "/brewlets.log"));
}

TEST_F(Program, TheContentHasNoProblems) {
  ChildProcess program = Start({"--check-content"});
  EXPECT_EQ(program.Wait(), 0) << program.Output();
}

}  // namespace
