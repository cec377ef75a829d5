#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(std::string_view value);

template <class T>
requires std::is_integral_v<T> std::string ToText(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

/// With exactly this many decimals.
std::string ToFixed(double value, int decimals);
/// With leading zeros up to this many digits.
std::string ZeroPadded(int64_t value, int digits);

std::string FormatList(std::string_view pattern, const std::vector<std::string>& values);

/// Replaces "{0}", "{1}" and so on. A place with no such value stays as it is written.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatList(pattern, {ToText(values)...});
}

// Each wants the whole text, bar white space around it, to be one number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty fields, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

// These know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
