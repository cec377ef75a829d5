#pragma once

// The names of the values of an `enum class`, taken from the compiler so that they are written once.
// Values from -2 to 63 are found; specialise EnumRange for an enum that reaches further.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class E>
struct EnumRange {
  static constexpr int kFirst = -2;
  static constexpr int kLast = 63;
};

struct EnumEntry {
  int value;
  std::string_view name;
};

namespace enum_detail {

/// Picks the named values out of a signature that lists every value from `first` on.
std::vector<EnumEntry> ReadSignature(std::string_view signature, int first);

template <auto... Values>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SignatureOfRange(std::integer_sequence<int, Offsets...>) {
  return Signature<static_cast<E>(EnumRange<E>::kFirst + Offsets)...>();
}

std::string NameOf(const std::vector<EnumEntry>& entries, int value);
std::optional<int> ValueOf(const std::vector<EnumEntry>& entries, std::string_view name);

}  // namespace enum_detail

/// In order of value.
template <class E>
const std::vector<EnumEntry>& EnumEntries() {
  using Offsets = std::make_integer_sequence<int, EnumRange<E>::kLast - EnumRange<E>::kFirst + 1>;
  static const std::vector<EnumEntry> entries =
      enum_detail::ReadSignature(enum_detail::SignatureOfRange<E>(Offsets()), EnumRange<E>::kFirst);
  return entries;
}

/// The number, for a value with no name.
template <class E>
std::string EnumName(E value) {
  return enum_detail::NameOf(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = enum_detail::ValueOf(EnumEntries<E>(), name);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries<E>()) {
    values.push_back(static_cast<E>(entry.value));
  }
  return values;
}
