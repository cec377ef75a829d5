#pragma once

#include <string>

#include "engine/core/json.h"

/// `preferences.json` and its backup: where the `Preferences` rest between runs.
class PreferencesFile {
 public:
  explicit PreferencesFile(const std::string& folder);

  /// The saved values, else those of the backup, else none. A damaged file is moved aside; if that fails,
  /// this throws `PlatformError`.
  Json Load() const;
  /// Replaces the file, whose old version becomes the backup. A failure changes neither.
  bool Save(const Json& values) const;

 private:
  std::string path;
  std::string backupPath;
};
