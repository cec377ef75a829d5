#pragma once

// Reading the texts that Java and the publisher's services send.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/records.h"

namespace Zn {

bool IsBlank(std::string_view text);

/// Cuts at '#' into at most `limit` fields, so the last may itself hold '#'. Keeps empty fields.
std::vector<std::string> SplitFields(std::string_view text, size_t limit);

/// A text as it stands, null as empty, and anything else as its JSON.
std::string TextOf(const Json& value);

/// As FromJsonText, but a blank text gives the record's defaults.
template <Record T>
std::optional<T> ReadAnswer(std::string_view text) {
  return IsBlank(text) ? T() : FromJsonText<T>(text);
}

/// A text field of a record that the other side may also send as a number, a boolean or an object, read as
/// its JSON: an answer is not thrown away, and a watched video not left unpaid, over an id sent as a number.
struct LooseText : std::string {
  using std::string::string;
  using std::string::operator=;
};

}  // namespace Zn

template <>
struct FieldTraits<Zn::LooseText> {
  static void Read(Zn::LooseText& text, const Json& json, FieldReader&) { text = Zn::TextOf(json); }
  static Json Write(const Zn::LooseText& text) { return std::string(text); }
};
