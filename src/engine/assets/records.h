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
/// Reads what can be read of a saved record that may be damaged, at every depth: a member that cannot be read
/// leaves its field as it was, and an item that cannot be read, or a record item without its key, is left out
/// of its list. Gives a line for each, with its place; none when the record was read whole.
std::vector<std::string> SalvageRecordJson(const Fields& fields, const Json& json);
/// The same for a text, of which a damaged part costs only what it lies in (see Json::ParseSalvaging).
std::vector<std::string> SalvageRecordText(const Fields& fields, std::string_view text);

/// What a salvaging read gives: the record, and what of it could not be read.
template <Record T>
struct Salvaged {
  bool IsWhole() const { return lost.empty(); }

  T record{};
  std::vector<std::string> lost;
};

/// Every saved record is read through this, so that damage costs only what it touched. Reading starts from
/// `start`, which a text that is no record at all leaves as it is.
template <Record T>
Salvaged<T> SalvageJsonText(std::string_view text, T start = T{}) {
  Salvaged<T> salvaged{std::move(start)};
  salvaged.lost = SalvageRecordText(Fields::Of(salvaged.record), text);
  return salvaged;
}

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
