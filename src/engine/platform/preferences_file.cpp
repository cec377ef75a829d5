/*
 * Loads the saved values from the main file or its backup, and replaces the main file on saving.
 * Loading tries both files in turn through `LoadOrMoveAside`, which also records in `reading` and
 * `canSave` what went wrong; `Load` then corrects `reading` once it has found values. Saving sets
 * the old version aside first and makes it the backup after the new one is written.
 */
#include "engine/platform/preferences_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace {

// One nested value makes the whole file count as damaged: {"a": 1, "b": [2]} is refused for its
// array.
bool IsFlatObject(const Json& json) {
  return json.IsObject() && std::ranges::all_of(json.Members(), [](const JsonMember& member) {
           return member.value.IsNumber() || member.value.IsText();
         });
}

/// The values that a damaged file held before its damage.
Json ReadInPart(std::string_view bytes) {
  bool isWhole = true;
  Json part = Json::MakeObject();
  const std::optional<Json> json = Json::ParseSalvaging(bytes, &isWhole);
  for (const JsonMember& member : json ? json->Members() : std::vector<JsonMember>{}) {
    if (member.value.IsNumber() || member.value.IsText()) {
      part.Set(member.name, member.value);
    }
  }
  return part;
}

bool MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // Earlier damaged files are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3" and
  // so on.
  for (int number = 2; Files::Exists(aside); ++number) {
    aside = path + ".damaged-" + std::to_string(number);
  }
  if (!Files::Rename(path, aside)) {
    LogError("Cannot read " + path + ", nor move it aside: " + std::strerror(errno));
    return false;
  }
  LogError("Cannot read " + path + "; it is kept as " + aside);
  return true;
}

/// A hard link needs no space and no wait for the disk; only file systems without them get a copy.
bool Duplicate(const std::string& from, const std::string& to) {
  // A link cannot be made over an existing name, such as one left by an interrupted save.
  Files::Remove(to);
  std::error_code error;
  std::filesystem::create_hard_link(from, to, error);
  if (!error) {
    return true;
  }
  const std::optional<std::string> bytes = Files::Read(from);
  return bytes && Files::Write(to, *bytes);
}

}  // namespace

// `backupPath` is built from `path`, which must therefore stay declared before it.
PreferencesFile::PreferencesFile(const std::string& folder)
    : path(folder + "/preferences.json"), backupPath(path + ".backup") {}

// `MoveAside` stands to the left of `canSave`, so the second file is moved even if the first could
// not be, and the flag never turns true again.
std::optional<Json> PreferencesFile::LoadOrMoveAside(const std::string& file, Json& part) {
  if (!Files::Exists(file)) {
    return std::nullopt;
  }
  const std::string bytes = Files::Read(file).value_or("");
  std::optional<Json> json = Json::Parse(bytes);
  if (!json || !IsFlatObject(*json)) {
    part = ReadInPart(bytes);
    reading = Reading::Lost;
    // Saving would put the new file in the place of the damaged one.
    canSave = MoveAside(file) && canSave;
    return std::nullopt;
  }
  return json;
}

Json PreferencesFile::Load() {
  Json part = Json::MakeObject();
  Json backupPart = Json::MakeObject();
  if (std::optional<Json> values = LoadOrMoveAside(path, part)) {
    return *values;
  }
  if (std::optional<Json> values = LoadOrMoveAside(backupPath, backupPart)) {
    LogWarning("Using the backup " + backupPath);
    reading = Reading::Whole;
    return *values;
  }
  // The two parts are not merged: a main file that yields 3 values wins over a backup that yields
  // 10.
  for (Json* salvaged : {&part, &backupPart}) {
    if (!salvaged->Members().empty()) {
      LogWarning("Using what can be read of the damaged save, " + std::to_string(salvaged->Members().size()) +
                 " values");
      reading = Reading::InPart;
      return *salvaged;
    }
  }
  return Json::MakeObject();
}

Json PreferencesFile::LoadBackup() const {
  std::optional<Json> json = Json::Parse(Files::Read(backupPath).value_or(""));
  return json && IsFlatObject(*json) ? std::move(*json) : Json::MakeObject();
}

bool PreferencesFile::Save(const Json& values, std::string* failure) const {
  const std::string previous = path + ".previous";
  // Without a main file there is nothing to duplicate, and the existing backup stays as it is.
  const bool hasPrevious = Duplicate(path, previous);
  if (!Files::Write(path, values.Dump(2) + "\n", failure)) {
    Files::Remove(previous);
    return false;
  }
  // Renaming last keeps the old backup until the new file is written. If it fails, the values are
  // still saved, so the result is true.
  if (hasPrevious && !Files::Rename(previous, backupPath)) {
    LogWarning("Cannot replace the backup " + backupPath);
  }
  return true;
}
