/*
 * Stores typed values by name along two paths: integers pass through ZnPlayerPrefs, while floats,
 * strings and dates go straight to Preferences. A date is saved as the text of DateText::Long and
 * parsed again when it is read. Deleting has to reach both paths.
 */
#include "publisher/glue/game_data.h"

#include "engine/platform/preferences.h"
#include "publisher/glue/date_text.h"
#include "publisher/glue/zn_player_prefs.h"

namespace ZNTOOL {

int GameData::GetInt(const std::string& name, int defaultValue) {
  return ZnPlayerPrefs::GetInt(name, defaultValue);
}

void GameData::SetInt(const std::string& name, int value) {
  ZnPlayerPrefs::SetInt(name, value);
}

float GameData::GetFloat(const std::string& name, float defaultValue) {
  return Preferences::GetFloat(name, defaultValue);
}

void GameData::SetFloat(const std::string& name, float value) {
  Preferences::SetFloat(name, value);
  Preferences::Flush();
}

std::string GameData::GetString(const std::string& name, const std::string& defaultValue) {
  return Preferences::GetString(name, defaultValue);
}

void GameData::SetString(const std::string& name, const std::string& value) {
  Preferences::SetString(name, value);
  Preferences::Flush();
}

bool GameData::TryGetDateTime(const std::string& name, int64_t& value) {
  const std::optional<int64_t> stored = DateText::Parse(Preferences::GetString(name));
  // The fallback is the caller's own value, which lets GetDateTime put its default in and get it
  // back when the text is missing or unreadable.
  value = stored.value_or(value);
  return stored.has_value();
}

int64_t GameData::GetDateTime(const std::string& name, int64_t defaultValue) {
  int64_t value = defaultValue;
  TryGetDateTime(name, value);
  return value;
}

void GameData::SetDateTime(const std::string& name, int64_t value) {
  // Long drops fractions of a second, so the value read back can be up to a second earlier than
  // the one given. SetString does the flush.
  SetString(name, DateText::Long(value));
}

void GameData::Delete(const std::string& name) {
  Preferences::Remove(name);
  // Without this, a value still held by ZnPlayerPrefs could be read after its preference is gone.
  ZnPlayerPrefs::Evict(name);
  Preferences::Flush();
}

void GameData::DeleteAll() {
  Preferences::Clear();
  ZnPlayerPrefs::EvictAll();
  Preferences::Flush();
}

}  // namespace ZNTOOL
