/*
 * Converts colours to and from hex text and blends them. Short forms are first widened to eight
 * digits, so one parse serves all three.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/core/maths.h"

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) {
    return std::nullopt;
  }
  std::string digits(text.substr(1));
  if (digits.size() == 3) {
    // "#F80" becomes "FF8800", then "FF8800FF" with the opaque alpha added below.
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  }
  if (digits.size() == 6) {
    digits += "FF";
  }
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // The parse must reach the end, or a bad digit would silently cut the number short. Eight hex
  // digits always fit in 32 bits.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 255) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits; values outside 0..1 are lost.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(Color a, Color b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
