/*
 * Puts a common prefix before each key and passes typed reads and writes on to the preferences.
 * The record templates in the header build on the text functions here: a read that finds damage
 * first has the text kept aside, then looks at the backup, and may write that back over the entry.
 * The saved Brewlets get special care, with their reads logged and blank writes refused.
 */
#include "foundation/save/player_data_util.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "publisher/glue/game_log.h"

namespace {

std::string FullKey(const std::string& key) {
  return "PlayerData:" + key;
}

}  // namespace

bool PlayerDataUtil::GetBool(const std::string& key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerDataUtil::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

int PlayerDataUtil::GetInt(const std::string& key, int defaultValue) {
  return Preferences::GetInt(FullKey(key), defaultValue);
}

void PlayerDataUtil::SetInt(const std::string& key, int value) {
  Preferences::SetInt(FullKey(key), value);
}

float PlayerDataUtil::GetFloat(const std::string& key, float defaultValue) {
  return Preferences::GetFloat(FullKey(key), defaultValue);
}

void PlayerDataUtil::SetFloat(const std::string& key, float value) {
  Preferences::SetFloat(FullKey(key), value);
}

std::string PlayerDataUtil::GetString(const std::string& key, const std::string& defaultValue) {
  return Preferences::GetString(FullKey(key), defaultValue);
}

void PlayerDataUtil::SetString(const std::string& key, const std::string& value) {
  Preferences::SetString(FullKey(key), value);
}

bool PlayerDataUtil::KeepUnreadable(const std::string& key) {
  const std::string text = GetString(key);
  // Blank text holds nothing to rescue, so it gives false and takes up no spare key.
  return !Trim(text).empty() && Preferences::KeepAside(FullKey(key) + "Unreadable", text);
}

void PlayerDataUtil::KeepUnreadable(const std::string& key, const std::vector<std::string>& lost) {
  constexpr size_t kMostTold = 3;
  // False once the same text has been kept, so reading a damaged record again does not repeat the
  // warning. With five losses the log names three and ends in "; and 2 more".
  if (KeepUnreadable(key)) {
    const std::vector<std::string> told(lost.begin(), lost.begin() + std::min(lost.size(), kMostTold));
    const std::string more = lost.size() > kMostTold ? Format("; and {0} more", lost.size() - kMostTold) : "";
    LogWarning("The saved " + key + " cannot be read whole: " + Join(told, "; ") + more);
  }
}

std::string PlayerDataUtil::GetObjectText(const std::string& key, const std::string& defaultText) {
  if (key == kSavedBrewletsKey) {
    GameLog::Log(key + "GET>>>>");
  }
  return GetString(key, defaultText);
}

std::string PlayerDataUtil::BackupText(const std::string& key) {
  return Preferences::BackupString(FullKey(key));
}

// Call it only after KeepUnreadable, as GetObject does: it overwrites the damaged text, and the
// next read then finds a whole record.
void PlayerDataUtil::UseBackup(const std::string& key, const std::string& backup) {
  LogWarning("The saved " + key + " cannot be read whole; its copy in the backup is used");
  SetString(key, backup);
}

void PlayerDataUtil::SetObjectText(const std::string& key, const std::string& text) {
  // SaveBrewletsToDisk passes null when the list was never loaded, which arrives here as an empty
  // text; returning leaves the stored Brewlets as they were.
  if (key == kSavedBrewletsKey && Trim(text).empty()) {
    return;
  }
  GameLog::Log(key + "SET<<<<" + text);
  SetString(key, text);
}
