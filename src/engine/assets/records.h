#pragma once

// Records to and from JSON text, for saves and for what the outside world sends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"

/// One object with no white space: every field, in the order of `Describe`.
template <Record T>
std::string ToJsonText(const T& record) {
  return WriteField(record).Dump();
}

/// False when the text is not a JSON object, or a member is of the wrong kind.
bool ReadRecordText(const Fields& fields, std::string_view text);
/// The same for JSON that has been parsed already.
bool ReadRecordJson(const Fields& fields, const Json& json);
/// Reads what can be read of a damaged record: each member of the wrong kind leaves its field as it was.
/// Gives the names of those fields. A JSON value that is not an object leaves every field.
std::vector<std::string_view> SalvageRecordJson(const Fields& fields, const Json& json);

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

template <Record T>
std::optional<T> FromJsonValue(const Json& json) {
  T record{};
  if (!ReadRecordJson(Fields::Of(record), json)) {
    return std::nullopt;
  }
  return record;
}
