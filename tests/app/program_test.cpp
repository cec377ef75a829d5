/*
 * Starts the built program as a child process and judges it by its exit code, its output and the
 * files it leaves. The environment set up for each test is inherited by the child, and gives it an
 * offscreen screen, a silent sound device and a data folder of its own. The tests go from options
 * that start no game, through refusals, to whole runs that a signal ends.
 */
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
  // Environment variables outlast a test within the process, so all of them are set again here.
  // This also undoes the changes made by the test of unfit machines.
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  }

  static ChildProcess Start(Words arguments) {
    // The first word is the program to run, so its path goes in front of the arguments.
    arguments.insert(arguments.begin(), Files::ProgramFolder() + "/brewlets");
    return ChildProcess(std::move(arguments));
  }

  // MatchesRegex must match the entire output, so a second line or a missing line break fails.
  // Callers expect exit code 2 for a bad command line and 1 for a machine or folder that will not
  // do.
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
  // Neither option may create the data folder.
  EXPECT_FALSE(Files::Exists(home / "brewlets"));
}

TEST_F(Program, ABadCommandLineGetsOneLine) {
  ExpectRefusal({"--colour"}, 2, "--colour");
  ExpectRefusal({"--size"}, 2, "--size");
  ExpectRefusal({"--data-dir", ""}, 2, "--data-dir");
  // In turn: no height, an empty height, zeros, a negative height, a third number, and a width too
  // large for 32 bits.
  for (const char* size : {"540", "540x", "0x0", "540x-960", "540x960x2", "99999999999x960"}) {
    ExpectRefusal({"--size", size}, 2, "WxH");
  }
}

TEST_F(Program, AMachineThatCannotRunItGetsOneLine) {
  ASSERT_TRUE(Files::Write(home / "file", ""));
  // A plain file stands where the parent folder should be, so the folder cannot be created, even
  // by root.
  ExpectRefusal({"--data-dir", home / "file/folder"}, 1, "cannot use the data folder");

  // Each step gets further or fails elsewhere: a driver without OpenGL ES, then no driver chosen
  // and no display named, then a display that no server answers for.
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
    // Waiting for this line ensures that the first game is running before the second is started.
    // The second round of the loop also shows that the first game gave up its claim on the folder.
    ASSERT_TRUE(first.AwaitOutput("seed")) << first.Output();
    ExpectRefusal({}, 1, "already running");
    first.Signal(signal);
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_THAT(first.Output(), HasSubstr("Quit"));
  }
  EXPECT_THAT(Files::Read(home / "brewlets/brewlets.log").value_or(""), HasSubstr("Quit"));
}

/// Plays a folder that a private mount namespace has made read-only, which even root cannot write to, without
/// touching the host. Once the game has said `awaited`, a signal makes it quit, and `said` is all it said.
void PlayReadOnly(const std::string& folder, const std::string& awaited, std::string& said) {
  // Binding the folder to itself makes it a mount of its own, which can be made read-only apart
  // from the rest. Code 77 tells a failed mount from a failure of the game, and exec puts the game
  // in the shell's place so that the signal reaches it.
  const std::string script =
      R"((mount --bind "$1" "$1" && mount -o remount,bind,ro "$1") || exit 77; exec "$2" --verbose --size 180x320)";
  ChildProcess readOnly(
      {"unshare", "--mount", "sh", "-c", script, "sh", folder, Files::ProgramFolder() + "/brewlets"});
  if (!readOnly.AwaitOutput(awaited)) {
    const int exitCode = readOnly.Wait();
    if (exitCode == 77) {
      // Skipping and failing return from this function only, and need it to return void, so the
      // output goes out through a parameter. A caller that goes on to read it must check IsSkipped
      // first.
      GTEST_SKIP() << "no read-only mount could be made here: " << readOnly.Output();
    }
    FAIL() << "exit code " << exitCode << ": " << readOnly.Output();
  }
  readOnly.Signal(SIGTERM);
  EXPECT_EQ(readOnly.Wait(), 0) << readOnly.Output();
  said = readOnly.Output();
}

TEST_F(Program, AReadOnlyDataFolderIsPlayedAndKeptAsItWas) {
  const std::string folder = home / "brewlets";
  ASSERT_TRUE(Files::CreateFolder(folder));
  ASSERT_TRUE(Files::Write(folder + "/preferences.json", R"({"Rocks": 7})"));
  std::string said;
  PlayReadOnly(folder, "is read-only, so the game cannot be saved", said);
  EXPECT_EQ(Files::Read(folder + "/preferences.json"), R"({"Rocks": 7})");
  EXPECT_FALSE(Files::Exists(folder + "/brewlets.log"));
}

// The damaged file cannot be moved aside, so it must not be saved over either.
TEST_F(Program, AReadOnlyDataFolderWithADamagedSaveIsPlayedFromTheBackup) {
  const std::string folder = home / "brewlets";
  ASSERT_TRUE(Files::CreateFolder(folder));
  const std::string cut = R"({"Rocks": )";
  // The first backup is sound and the second is cut like the save, so the rounds cover a save that
  // is rescued and one that is lost.
  for (const std::string& backup : {std::string(R"({"Rocks": 7})"), cut}) {
    SCOPED_TRACE(backup);
    ASSERT_TRUE(Files::Write(folder + "/preferences.json", cut));
    ASSERT_TRUE(Files::Write(folder + "/preferences.json.backup", backup));
    std::string said;
    PlayReadOnly(folder, "is read-only, so the game cannot be saved", said);
    if (IsSkipped()) {
      return;
    }
    EXPECT_THAT(said, HasSubstr("/preferences.json, nor move it aside"));
    EXPECT_EQ(said.find("Using the backup") != std::string::npos, backup != cut) << said;
    // One word of the folder, and one of the save when neither file can be read.
    const bool isLost = backup == cut;
    // The first and last mention are at the same place only if there is just one. A lost save must
    // bring a second.
    EXPECT_EQ(said.find("brewlets: ") == said.rfind("brewlets: "), !isLost) << said;
    EXPECT_EQ(said.find("could not be read; it is kept as it was") != std::string::npos, isLost) << said;
    // Both files must keep their exact text, and no copy may appear under another name.
    EXPECT_EQ(Files::Read(folder + "/preferences.json"), cut);
    EXPECT_EQ(Files::Read(folder + "/preferences.json.backup"), backup);
    EXPECT_FALSE(Files::Exists(folder + "/preferences.json.damaged"));
  }
}

TEST_F(Program, TheContentHasNoProblems) {
  ChildProcess program = Start({"--check-content"});
  EXPECT_EQ(program.Wait(), 0) << program.Output();
}

}  // namespace
