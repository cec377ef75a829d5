#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

/// `preferences.json` and its backup: where the `Preferences` rest between runs.
class PreferencesFile {
 public:
  explicit PreferencesFile(const std::string& folder);

  /// The saved values, else those of the backup, else none. A damaged file is moved aside. One that cannot be
  /// moved is left as it is, and from then on nothing is saved over it.
  Json Load();
  /// The backup's values, or none when it cannot be read. Changes nothing.
  Json LoadBackup() const;
  /// False once a damaged file could not be moved aside.
  bool CanSave() const { return canSave; }
  /// Replaces the file, whose old version becomes the backup. A failure changes neither, and is said in
  /// `failure`.
  bool Save(const Json& values, std::string* failure) const;

 private:
  std::optional<Json> LoadOrMoveAside(const std::string& file);

  std::string path;
  std::string backupPath;
  bool canSave = true;
};
