#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

/// `preferences.json` and its backup: where the `Preferences` rest between runs.
class PreferencesFile {
 public:
  /// How much of the saved values `Load` found.
  enum class Reading {
    /// A file could be read whole, or there was none.
    Whole,
    /// Neither could be read whole, but one in part: the values before its damage.
    InPart,
    /// Neither could be read at all.
    Lost,
  };

  explicit PreferencesFile(const std::string& folder);

  /// The saved values, else those of the backup, else what can be read of the first of them that holds any,
  /// else none. A damaged file is moved aside. One that cannot be moved is left as it is, and from then on
  /// nothing is saved over it.
  Json Load();
  Reading WhatWasRead() const { return reading; }
  /// The backup's values, or none when it cannot be read. Changes nothing.
  Json LoadBackup() const;
  /// False once a damaged file could not be moved aside.
  bool CanSave() const { return canSave; }
  /// Replaces the file, whose old version becomes the backup. A failure changes neither, and is said in
  /// `failure`.
  bool Save(const Json& values, std::string* failure) const;

 private:
  /// The file's values, when it can be read whole. Else it is moved aside, and `part` gets what could be
  /// read.
  std::optional<Json> LoadOrMoveAside(const std::string& file, Json& part);

  std::string path;
  std::string backupPath;
  bool canSave = true;
  Reading reading = Reading::Whole;
};
