/*
 * Turns a text map into one flat JSON object and back, with Json doing the quoting and parsing.
 */
#include "publisher/sdk/flat_json.h"

#include "engine/core/json.h"
#include "publisher/sdk/answer_text.h"

namespace Zn {

std::string ToFlatJson(const TextMap& entries) {
  Json json = Json::MakeObject();
  for (const auto& [key, value] : entries) {
    json.Set(key, value);
  }
  return json.Dump();
}

TextMap FromFlatJson(const std::string& text) {
  const Json json = Json::Parse(text).value_or(Json());
  TextMap entries;
  for (const JsonMember& member : json.Members()) {
    // A number or nested object is kept as its JSON text, so 5 read here is written back as "5".
    entries.Set(member.name, TextOf(member.value));
  }
  return entries;
}

}  // namespace Zn
