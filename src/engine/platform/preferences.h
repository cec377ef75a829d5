#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/platform/preferences_file.h"

/// The saved key-value store: ints, floats and texts, kept in memory and written by `Flush` to
/// `preferences.json`. A key holds one value; asking for it as another type gives the fallback, and
/// storing another type keeps the old value aside, under "KEYUnreadable0".
/// Until `Open` is called the store is empty and lives in memory alone.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static void SetInt(const std::string& key, int value);
  /// JSON has no NaN or infinity: such a value is refused with a warning, and the old one stays.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  /// Keeps a text that cannot be used under the first free key of "PREFIX0", "PREFIX1", ..., unless one of
  /// them holds it already. Gives whether it was newly kept.
  static bool KeepAside(const std::string& prefix, const std::string& text);
  /// Raised with the key of each text that is newly kept aside.
  static Event<std::string>& KeptAside();

  static bool Has(const std::string& key);
  static void Remove(const std::string& key);
  static void Clear();

  /// Replaces the store with the one saved in the folder. A damaged file is moved aside and the backup is
  /// used. One that cannot even be moved is never overwritten: the store is then played, but not saved.
  /// A text that no longer holds the record that its copy in the backup holds is kept aside, and the copy
  /// is used.
  static void Open(const std::string& folder);
  /// The text that the backup held under the key when the store was opened; empty when it held none. A
  /// record that can be read only in part was damaged after the backup was written, and its copy there may
  /// be whole.
  static std::string BackupString(const std::string& key);
  /// How much of the saved store the last `Open` could read.
  static PreferencesFile::Reading WhatWasRead();
  /// False when the folder that was opened holds a damaged file that could not be moved aside.
  static bool CanSave();
  /// Writes the store if it has changed, keeping the version before as the backup. A failure is logged,
  /// leaves the old file whole, and is made good by the next flush. A store that cannot be saved is not
  /// written, and raises nothing.
  static bool Flush();
  /// Raised by each flush that fails, with what failed.
  static Event<std::string>& FlushFailed();
};
