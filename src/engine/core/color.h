#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A colour in gamma space, with straight alpha. Channels are not clamped.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  /// "#RRGGBBAA".
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Clamps `t` to 0..1.
Color Lerp(Color a, Color b, float t);
