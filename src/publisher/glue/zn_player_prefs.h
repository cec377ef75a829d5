#pragma once

#include <string>

/// A cache in front of the preferences. The first read of a key is cached even when it gave the default,
/// and what others write straight to the store is not seen.
class ZnPlayerPrefs {
 public:
  static int GetInt(const std::string& key, int value = 0);
  /// Flushes the store.
  static void SetInt(const std::string& key, int value);
  static std::string GetStr(const std::string& key, const std::string& value = "");
  /// Leaves the writing to the next flush.
  static void SetStr(const std::string& key, const std::string& value);

  /// For whoever deletes from the store: the next read goes to it again.
  static void Evict(const std::string& key);
  static void EvictAll();
};
