#pragma once

#include <optional>
#include <string>

#include "engine/java/text_map.h"
#include "publisher/toolui/mono_singleton.h"

/// The tool layer's table of texts, read from the flat JSON object in the text asset "Chinese_Text".
class LanguageManager : public ZNTOOL::MonoSingleton<LanguageManager> {
 public:
  const TextMap& language();
  /// Logs an error when the key is missing.
  std::optional<std::string> GetValue(const std::string& key);

 private:
  TextMap _language;
};
