#pragma once

#include <optional>
#include <string>

#include "engine/assets/records.h"
#include "engine/core/text.h"

/// Typed access to the player's entries in the preferences, whose keys all begin with "PlayerData:".
/// It never flushes the store.
class PlayerDataUtil {
 public:
  static constexpr const char* kSavedBrewletsKey = "savedBrewlets";

  /// Only a stored 1 is true.
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);

  /// The default when the key is missing; nothing when its text is blank. A damaged record is kept aside, and
  /// the backup's copy is taken when that can be read whole; otherwise what can be read of it at every depth
  /// (see `SalvageJsonText`).
  template <Record T>
  static std::optional<T> GetObject(const std::string& key, const T& defaultValue) {
    const std::string text = GetObjectText(key, ToJsonText(defaultValue));
    if (Trim(text).empty()) {
      return std::nullopt;
    }
    Salvaged<T> salvaged = SalvageJsonText<T>(text, defaultValue);
    if (salvaged.IsWhole()) {
      return std::move(salvaged.record);
    }
    KeepUnreadable(key, salvaged.lost);
    const std::string backup = BackupText(key);
    if (Salvaged<T> older = SalvageJsonText<T>(backup, defaultValue);
        !Trim(backup).empty() && older.IsWhole()) {
      UseBackup(key, backup);
      return std::move(older.record);
    }
    return std::move(salvaged.record);
  }

  /// No record is written as an empty text, but never over the saved Brewlets. A damaged text is first copied
  /// to a spare key, from which it may yet be repaired by hand.
  template <Record T>
  static void SetObject(const std::string& key, const T* value) {
    if (!FromJsonText<T>(GetString(key))) {
      KeepUnreadable(key);
    }
    SetObjectText(key, value ? ToJsonText(*value) : "");
  }

  template <Record T>
  static void SetObject(const std::string& key, const T& value) {
    SetObject(key, &value);
  }

  /// Copies the key's text, unless it is blank, to the first free spare key "KEYUnreadable0", "1", ... Gives
  /// whether it was newly kept.
  static bool KeepUnreadable(const std::string& key);
  /// The same, and the first time logs what of it could not be read.
  static void KeepUnreadable(const std::string& key, const std::vector<std::string>& lost);

  /// The text of a record, for a reader that reads it in parts.
  static std::string GetObjectText(const std::string& key, const std::string& defaultText);
  /// The key's text in the backup as the game found it at launch, for a record damaged since.
  static std::string BackupText(const std::string& key);

 private:
  static void UseBackup(const std::string& key, const std::string& backup);
  static void SetObjectText(const std::string& key, const std::string& text);
};
