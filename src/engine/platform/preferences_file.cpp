#include "engine/platform/preferences_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace {

bool IsFlatObject(const Json& json) {
  return json.IsObject() && std::ranges::all_of(json.Members(), [](const JsonMember& member) {
           return member.value.IsNumber() || member.value.IsText();
         });
}

bool MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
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

PreferencesFile::PreferencesFile(const std::string& folder)
    : path(folder + "/preferences.json"), backupPath(path + ".backup") {}

std::optional<Json> PreferencesFile::LoadOrMoveAside(const std::string& file) {
  if (!Files::Exists(file)) {
    return std::nullopt;
  }
  std::optional<Json> json = Json::Parse(Files::Read(file).value_or(""));
  if (!json || !IsFlatObject(*json)) {
    // Saving would put the new file in the place of the damaged one.
    canSave = MoveAside(file) && canSave;
    return std::nullopt;
  }
  return json;
}

Json PreferencesFile::Load() {
  if (std::optional<Json> values = LoadOrMoveAside(path)) {
    return *values;
  }
  if (std::optional<Json> values = LoadOrMoveAside(backupPath)) {
    LogWarning("Using the backup " + backupPath);
    return *values;
  }
  return Json::MakeObject();
}

Json PreferencesFile::LoadBackup() const {
  std::optional<Json> json = Json::Parse(Files::Read(backupPath).value_or(""));
  return json && IsFlatObject(*json) ? std::move(*json) : Json::MakeObject();
}

bool PreferencesFile::Save(const Json& values, std::string* failure) const {
  const std::string previous = path + ".previous";
  const bool hasPrevious = Duplicate(path, previous);
  if (!Files::Write(path, values.Dump(2) + "\n", failure)) {
    Files::Remove(previous);
    return false;
  }
  if (hasPrevious && !Files::Rename(previous, backupPath)) {
    LogWarning("Cannot replace the backup " + backupPath);
  }
  return true;
}
