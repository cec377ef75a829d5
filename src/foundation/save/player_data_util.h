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

  /// The default when the key is missing; nothing when its text is blank. Of a damaged record, what can be
  /// read at every depth, and the text is kept aside; see `SalvageJsonText`.
  template <Record T>
  static std::optional<T> GetObject(const std::string& key, const T& defaultValue) {
    const std::string text = GetObjectText(key, ToJsonText(defaultValue));
    if (Trim(text).empty()) {
      return std::nullopt;
    }
    Salvaged<T> salvaged = SalvageJsonText<T>(text, defaultValue);
    if (!salvaged.IsWhole()) {
      KeepUnreadable(key, salvaged.lost);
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

 private:
  static void SetObjectText(const std::string& key, const std::string& text);
};
