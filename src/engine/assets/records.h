#pragma once

// Records to and from JSON text, for saves and for what the outside world sends.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"

/// One object with no white space: every field, in the order of `Describe`.
template <Record T>
std::string ToJsonText(const T& record) {
  return WriteField(record).Dump();
}

/// False when the text is not a JSON object, or a member is of the wrong kind.
bool ReadRecordText(const Fields& fields, std::string_view text);

/// Missing and null members keep their defaults, and unknown ones are passed over. Nothing for a
/// text that is empty, is not a JSON object, or has a member of the wrong kind.
template <Record T>
std::optional<T> FromJsonText(std::string_view text) {
  T record{};
  if (!ReadRecordText(Fields::Of(record), text)) {
    return std::nullopt;
  }
  return record;
}
