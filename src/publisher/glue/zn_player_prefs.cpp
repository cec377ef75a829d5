/*
 * Answers repeated reads from two maps in memory, one for ints and one for strings, and goes to
 * the store only for a key not yet held. Writes go to both map and store.
 */
#include "publisher/glue/zn_player_prefs.h"

#include <map>

#include "engine/platform/preferences.h"

namespace {

std::map<std::string, int> prefsInt;
std::map<std::string, std::string> prefsStr;

}  // namespace

int ZnPlayerPrefs::GetInt(const std::string& key, int value) {
  if (!prefsInt.contains(key)) {
    // The first default sticks: for a missing key, a read with 5 and then one with 9 both give 5.
    prefsInt[key] = Preferences::GetInt(key, value);
  }
  return prefsInt[key];
}

void ZnPlayerPrefs::SetInt(const std::string& key, int value) {
  prefsInt[key] = value;
  Preferences::SetInt(key, value);
  Preferences::Flush();
}

std::string ZnPlayerPrefs::GetStr(const std::string& key, const std::string& value) {
  if (!prefsStr.contains(key)) {
    prefsStr[key] = Preferences::GetString(key, value);
  }
  return prefsStr[key];
}

void ZnPlayerPrefs::SetStr(const std::string& key, const std::string& value) {
  prefsStr[key] = value;
  Preferences::SetString(key, value);
}

void ZnPlayerPrefs::Evict(const std::string& key) {
  // The maps are separate, so one key may sit in both.
  prefsInt.erase(key);
  prefsStr.erase(key);
}

void ZnPlayerPrefs::EvictAll() {
  prefsInt.clear();
  prefsStr.clear();
}
