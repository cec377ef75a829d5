/*
 * Checks that stored values outlast restarts, killed writers, a full disk and damaged files.
 * Setters change the store in memory, Flush puts it on the disk and keeps the former save as a
 * backup, and Open reads it back, turning to the backup where the save cannot be read. Most tests
 * therefore save twice, spoil the files by hand, reopen, and look at both the values and the files
 * left in the folder.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace {

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  // Opening the same folder again stands for a restart: changes not yet flushed are gone.
  void Reopen() { Preferences::Open(folder.Path()); }

  // Flushes each time, so that after two calls the save holds the second version and the backup
  // the first.
  static void SaveVersion(int version) {
    Preferences::SetInt("version", version);
    ASSERT_TRUE(Preferences::Flush());
  }

  // Declared before the path that is built from it. Each test gets a fixture, and so a folder, of
  // its own.
  TempFolder folder;
  const std::string path = folder / "preferences.json";
};

/// Large enough that a write takes a while, and different for each version.
std::string Padding(int version) {
  // The letter follows the version, for example 28 % 26 = 2 gives 'c', so padding from another
  // version than the stored number shows.
  return std::string(100'000, static_cast<char>('a' + version % 26));
}

/// Saves version after version, and writes a byte to `progress` for each that is safely on the disk.
[[noreturn]] void WriteForEver(int progress) {
  // Goes on from the version in the store's memory, which the forked process has inherited.
  for (int version = Preferences::GetInt("version") + 1;; ++version) {
    Preferences::SetInt("version", version);
    Preferences::SetString("padding", Padding(version));
    // The byte is sent after the flush has succeeded, so the count read by the parent never runs
    // ahead of the disk.
    if (!Preferences::Flush() || write(progress, "+", 1) != 1) {
      // Leaves at once, without running the exit handlers that the child has inherited from the
      // test program.
      _exit(1);
    }
  }
}

/// Kills a writer some time after its first flush. Gives the number of flushes that it is known to have made.
int KillAWriterAfter(int microseconds) {
  int progress[2];
  EXPECT_EQ(pipe(progress), 0);
  const pid_t writer = fork();
  if (writer <= 0) {
    WriteForEver(progress[1]);
  }
  // While the parent held this end open, the last read below would never see the end of the pipe.
  close(progress[1]);
  char byte = 0;
  // Waits for the first flush, so the delay before the kill starts from a save that is known to
  // exist.
  int flushes = static_cast<int>(read(progress[0], &byte, 1));
  usleep(microseconds);
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  // Ended by the signal, and not by its own exit after a failed flush.
  EXPECT_TRUE(WIFSIGNALED(status));
  // Bytes still in the pipe outlive their writer, and must be counted too.
  while (read(progress[0], &byte, 1) == 1) {
    ++flushes;
  }
  close(progress[0]);
  return flushes;
}

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  const std::string text = "小精灵 \"quoted\"\n";
  Preferences::SetInt("int", INT32_MIN);
  Preferences::SetFloat("whole", 3);
  Preferences::SetFloat("float", 0.1f);
  // NaN is not stored, and the 0.1 set before it stays.
  Preferences::SetFloat("float", NAN);
  Preferences::SetString("text", text);
  Preferences::SetInt("removed", 1);
  ASSERT_TRUE(Preferences::Flush());
  // Removed after a flush has written it, so the next flush has to take it off the disk as well.
  Preferences::Remove("removed");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("never flushed", 1);

  Reopen();
  EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("whole"), 3);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), text);
  // A whole float stays a float: read as an int it gives the fallback.
  EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
  EXPECT_EQ(Preferences::GetString("int", "none"), "none");
  EXPECT_FALSE(Preferences::Has("removed"));
  EXPECT_FALSE(Preferences::Has("never flushed"));
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewVersion) {
  RandomStream random(1);
  for (int round = 0; round < 60; ++round) {
    // The child's writes do not touch the parent's memory, which still holds the version read at
    // the last opening.
    const int flushed = Preferences::GetInt("version") + KillAWriterAfter(random.Int(0, 8000));
    Reopen();
    const int version = Preferences::GetInt("version");
    // The kill can fall between a flush and its byte, leaving one version more than was counted.
    // From version 10 with 4 bytes read, the file may hold 14 or 15.
    ASSERT_TRUE(version == flushed || version == flushed + 1) << version << " after " << flushed;
    // Compared inside EXPECT_TRUE, so that a failure does not print 100,000 letters.
    ASSERT_TRUE(Preferences::GetString("padding") == Padding(version));
    ASSERT_FALSE(Files::Exists(path + ".damaged"));
  }
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFilesAndTheNextFlushTriesAgain) {
  SaveVersion(1);
  SaveVersion(2);
  const auto saved = Files::Read(path);
  const auto backup = Files::Read(path + ".backup");

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // A limit on file size acts as the full disk: the padding of 100,000 bytes does not fit into
  // 1000. The hard limit is left alone, as the soft one could not be raised again above it.
  const rlimit full{.rlim_cur = 1000, .rlim_max = roomy.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::SetString("padding", Padding(3));
  const bool flushed = Preferences::Flush();
  // Lifted before any check, so that later writes are not cut off too.
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(Files::Read(path), saved);
  EXPECT_EQ(Files::Read(path + ".backup"), backup);
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
  // Nothing was set in between, so the failed flush must have kept the change as still to be
  // written.
  EXPECT_TRUE(Preferences::Flush());
  Reopen();
  EXPECT_TRUE(Preferences::GetString("padding") == Padding(3));
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAndTheBackupIsUsed) {
  const std::string nested = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  // In turn: an empty file, one cut short, zero bytes, an array at the top, an object as a value,
  // and nesting deep enough to exhaust the stack of a parser that recurses without a limit.
  const std::string damaged[] = {"", "{\"version\": 2", std::string(64, '\0'), "[1]", "{\"a\": {}}", nested};
  int count = 0;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(++count);
    SaveVersion(count * 10);
    // In the first round the backup holds 10 and the save 11. Once the save is spoiled, 10 must
    // come back.
    SaveVersion(count * 10 + 1);
    ASSERT_TRUE(Files::Write(path, bytes));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("version"), count * 10);
    // The first file kept is named ".damaged" and the second ".damaged-2", so none overwrites an
    // earlier one.
    EXPECT_TRUE(Files::Read(path + ".damaged" + (count > 1 ? "-" + std::to_string(count) : "")) == bytes);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("version"), count * 10) << "a second start before any flush";
  }
}

TEST_F(PreferencesTest, WithBothFilesDamagedTheStoreStartsEmptyAndKeepsThem) {
  // A folder without files counts as read whole, which sets a first start apart from a loss.
  EXPECT_EQ(Preferences::WhatWasRead(), PreferencesFile::Reading::Whole);
  ASSERT_TRUE(Files::Write(path, "one"));
  ASSERT_TRUE(Files::Write(path + ".backup", std::string(64, '\0')));
  Reopen();
  EXPECT_EQ(Preferences::WhatWasRead(), PreferencesFile::Reading::Lost);
  EXPECT_FALSE(Preferences::Has("version"));
  SaveVersion(1);
  SaveVersion(2);
  EXPECT_EQ(Files::Read(path + ".damaged"), "one");
  EXPECT_EQ(Files::Read(path + ".backup.damaged"), std::string(64, '\0'));
}

TEST_F(PreferencesTest, WithBothFilesCutShortTheValuesBeforeTheCutAreKept) {
  // The cut falls inside the text of "grid", so that value is dropped while the two complete ones
  // before it stay. They win over the backup, which is cut short as well.
  ASSERT_TRUE(Files::Write(path, R"({"version": 5, "name": "x", "grid": "{\"cells\":[1,)"));
  ASSERT_TRUE(Files::Write(path + ".backup", R"({"version": 4, "na)"));
  Reopen();
  EXPECT_EQ(Preferences::WhatWasRead(), PreferencesFile::Reading::InPart);
  EXPECT_EQ(Preferences::GetInt("version"), 5);
  EXPECT_EQ(Preferences::GetString("name"), "x");
  EXPECT_FALSE(Preferences::Has("grid"));
  EXPECT_TRUE(Files::Exists(path + ".damaged"));
  // The backup was cut before its first value, and the save's own part is taken.
  ASSERT_TRUE(Files::Write(path, R"({"vers)"));
  // Here the save breaks off within its first key and yields no value, so version 4 comes from the
  // readable part of the backup.
  ASSERT_TRUE(Files::Write(path + ".backup", R"({"version": 4, "na)"));
  Reopen();
  EXPECT_EQ(Preferences::GetInt("version"), 4);
}

TEST_F(PreferencesTest, ARecordDamagedSinceTheBackupWasWrittenIsTakenFromTheBackup) {
  const std::string record = R"({"cells":[1,2]})";
  Preferences::SetString("grid", record);
  Preferences::SetString("plain", "text");
  Preferences::SetString("given up", record);
  Preferences::SetString("counted over", record);
  // Two saves, so that the backup holds the good records too.
  SaveVersion(1);
  SaveVersion(2);
  Json file = Json::Parse(Files::Read(path).value()).value();
  const std::string damaged = R"({"cells":[1,NaN]})";
  // Each key tries one case. Text that no longer parses, or a number in place of a record, is
  // replaced from the backup and kept aside under a new key. An emptied record is accepted as it
  // is, and so is "{" where the backup's own text was no record.
  file.Set("grid", damaged);
  file.Set("plain", "{");
  file.Set("given up", "");
  file.Set("counted over", 7);
  ASSERT_TRUE(Files::Write(path, file.Dump()));
  std::vector<std::string> keptAside;
  const EventToken listener =
      Preferences::KeptAside().Add([&](const std::string& key) { keptAside.push_back(key); });

  Reopen();
  // The listener writes to a local of this test, so it is taken off as soon as the reopening has
  // called it.
  Preferences::KeptAside().Remove(listener);
  EXPECT_EQ(Preferences::GetString("grid"), record);
  EXPECT_EQ(Preferences::GetString("plain"), "{");
  EXPECT_EQ(Preferences::GetString("given up"), "");
  EXPECT_EQ(Preferences::GetString("counted over"), record);
  EXPECT_EQ(Preferences::GetString("counted overUnreadable0"), "7");
  EXPECT_EQ(keptAside, (std::vector<std::string>{"gridUnreadable0", "counted overUnreadable0"}));
  EXPECT_EQ(Preferences::GetString("gridUnreadable0"), damaged);
  // Nor do the flushes that make backups of backups lose it.
  SaveVersion(3);
  SaveVersion(4);
  Reopen();
  EXPECT_EQ(Preferences::GetString("grid"), record);
  EXPECT_EQ(Json::Parse(Files::Read(path + ".backup").value()).value()["grid"].AsText(), record);
}

// Each key was once looked for among all the others, so that a large save kept the game from quitting.
TEST_F(PreferencesTest, ManyKeysCostInProportionToTheirNumber) {
  constexpr int kKeys = 150'000;
  const auto start = std::chrono::steady_clock::now();
  for (int key = 0; key < kKeys; ++key) {
    Preferences::SetInt("key" + std::to_string(key), key);
  }
  ASSERT_TRUE(Preferences::Flush());
  Reopen();
  EXPECT_EQ(Preferences::GetInt("key" + std::to_string(kKeys - 1)), kKeys - 1);
  EXPECT_TRUE(Json::ParseAuthored(Files::Read(path).value()));
  // Under a second here, and minutes when it grew with the square.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST_F(PreferencesTest, OfKeysGivenTwiceTheFirstIsReadAndKept) {
  // Runs with few and with many keys between the two entries of "twice".
  for (const int keys : {2, 40}) {
    std::string text = R"({"twice": 1)";
    for (int key = 0; key < keys; ++key) {
      text += ", \"key" + std::to_string(key) + "\": " + std::to_string(key);
    }
    ASSERT_TRUE(Files::Write(path, text + R"(, "twice": 2})"));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("twice"), 1);
    // Changing another key has the file written anew, with "twice" left as it was read.
    Preferences::SetInt("key0", -1);
    ASSERT_TRUE(Preferences::Flush());
    const std::string saved = Files::Read(path).value();
    // The first and the last find agree when the key stands in the file once.
    EXPECT_EQ(saved.find("twice"), saved.rfind("twice")) << saved;
    EXPECT_LT(saved.find("twice"), saved.find("key0")) << saved;
    Reopen();
    EXPECT_EQ(Preferences::GetInt("twice"), 1);
  }
}

}  // namespace
