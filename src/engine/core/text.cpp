/*
 * Turns numbers into text and back, and does plain work on strings, byte by byte and without
 * regard to the locale. The parsers share one strict number reader, which trims its text first,
 * and FormatList reads the index between its braces with the same reader. Changing what that
 * reader accepts therefore changes both. Results are new strings or values, and nothing is kept
 * between calls.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and so
  // fails, where dropping it would give -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) {
    digits.erase(0, 1);
  }
  Number value{};
  const char* end = digits.data() + digits.size();
  const std::from_chars_result result = std::from_chars(digits.data(), end, value);
  // Empty text and a number out of range set the error; "12px" sets none but stops short of the
  // end.
  if (result.ec != std::errc() || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

// Moves the 26 letters from `fromA` on to the same places from `toA`: 'C' is 67 - 65 + 97 = 99,
// 'c'. Other bytes stay, so UTF-8 text remains whole.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& letter : shifted) {
    if (letter >= fromA && letter < fromA + 26) {
      letter = static_cast<char>(letter - fromA + toA);
    }
  }
  return shifted;
}

}  // namespace

std::string ToText(float value) {
  return fmt::to_string(value);
}

std::string ToText(double value) {
  return fmt::to_string(value);
}

std::string ToText(std::string_view value) {
  return std::string(value);
}

std::string ToFixed(double value, int decimals) {
  return fmt::format("{:.{}f}", value, decimals);
}

std::string ZeroPadded(int64_t value, int digits) {
  // The width counts the minus sign too, so a negative value gets one more: -5 with 3 digits
  // becomes "-005".
  return fmt::format("{:0{}}", value, digits + (value < 0 ? 1 : 0));
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const std::optional<size_t> index = close == std::string_view::npos
                                            ? std::nullopt
                                            : ParseNumber<size_t>(pattern.substr(at + 1, close - at - 1));
    // When this fails, only the one character is copied and the scan goes on behind it, so "{{0}}"
    // with "x" gives "{x}". Inserted values are not scanned for places of their own.
    if (index && *index < values.size()) {
      text += values[*index];
      at = close;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one field, so empty text gives one empty field and "a," gives "a" and "".
  std::vector<std::string> fields(1);
  for (const char letter : text) {
    if (letter == separator) {
      fields.emplace_back();
    } else {
      fields.back() += letter;
    }
  }
  return fields;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::to_string(fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // Empty text is found at every position, so the loop below would not end.
  if (from.empty()) {
    return result;
  }
  // The search goes on behind what was put in, so replacing "a" by "aa" ends.
  for (size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
    result.replace(at, from.size(), to);
  }
  return result;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) {
    return {};
  }
  return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}
