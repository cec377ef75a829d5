#pragma once

#include <cstdint>
#include <string>

namespace ZNTOOL {

/// Typed preferences. Every write flushes the store. Integers and booleans go through ZnPlayerPrefs.
class GameData {
 public:
  static int GetInt(const std::string& name, int defaultValue = 0);
  static void SetInt(const std::string& name, int value);
  static bool GetBool(const std::string& name, bool defaultValue = false) {
    return GetInt(name, defaultValue ? 1 : 0) == 1;
  }
  static void SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }
  static float GetFloat(const std::string& name, float defaultValue = 0);
  static void SetFloat(const std::string& name, float value);
  static std::string GetString(const std::string& name, const std::string& defaultValue);
  static void SetString(const std::string& name, const std::string& value);

  /// Dates are WallClock ticks, kept to the second. `value` is left alone when none can be read.
  static bool TryGetDateTime(const std::string& name, int64_t& value);
  static int64_t GetDateTime(const std::string& name, int64_t defaultValue);
  static void SetDateTime(const std::string& name, int64_t value);

  static void Delete(const std::string& name);
  static void DeleteAll();
};

}  // namespace ZNTOOL
