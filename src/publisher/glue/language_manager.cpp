/*
 * Parses the table of texts when it is first needed and answers later lookups from memory.
 */
#include "publisher/glue/language_manager.h"

#include "engine/assets/content.h"
#include "publisher/sdk/flat_json.h"

const TextMap& LanguageManager::language() {
  // Emptiness marks a table not yet loaded, so one that comes out empty is read again at the next
  // call.
  if (_language.empty()) {
    _language = Zn::FromFlatJson(Content::Text("Chinese_Text").value_or(""));
  }
  return _language;
}

std::optional<std::string> LanguageManager::GetValue(const std::string& key) {
  if (const std::string* text = language().Find(key)) {
    return *text;
  }
  LogError("中文字库缺少该字段--key:" + key);
  return std::nullopt;
}
