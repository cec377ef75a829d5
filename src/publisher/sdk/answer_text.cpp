/*
 * Tests texts for blankness, cuts them into fields at '#', and turns a JSON value into text.
 */
#include "publisher/sdk/answer_text.h"

#include "engine/core/text.h"

namespace Zn {

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

std::vector<std::string> SplitFields(std::string_view text, size_t limit) {
  std::vector<std::string> fields;
  // With limit 2, "a#b#c" gives "a" and "b#c". An empty text gives one empty field, and limit 0 or
  // 1 gives the whole text.
  for (size_t cut = text.find('#'); cut != text.npos && fields.size() + 1 < limit; cut = text.find('#')) {
    fields.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  fields.emplace_back(text);
  return fields;
}

std::string TextOf(const Json& value) {
  return value.IsText() || value.IsNull() ? value.AsText() : value.Dump();
}

}  // namespace Zn
