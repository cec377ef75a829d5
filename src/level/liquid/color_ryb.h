#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/color.h"

/// A colour as paint: red, yellow and blue, so that yellow and blue mix to green. The two conversions
/// are not each other's inverse, and neither clamps.
struct ColorRYB {
  ColorRYB() = default;
  ColorRYB(float red, float yellow, float blue, float alpha) : r(red), y(yellow), b(blue), a(alpha) {}
  explicit ColorRYB(Color color) : ColorRYB(RGBToRYB(color)) {}

  static ColorRYB RGBToRYB(Color color);
  static Color RYBToRGB(ColorRYB paint);

  // Each takes at least one colour. The Sqrt forms take the root mean square, which keeps a mix vivid.
  static ColorRYB GetAverageRYB(const std::vector<ColorRYB>& paints);
  static ColorRYB GetAverageRYBSqrt(const std::vector<ColorRYB>& paints);
  static Color GetAverage(const std::vector<Color>& colors);
  static Color GetAverageSqrt(const std::vector<Color>& colors);

  Color Rgb() const { return RYBToRGB(*this); }
  /// Ignores alpha.
  bool operator==(const ColorRYB& other) const { return r == other.r && y == other.y && b == other.b; }

  float r = 0;
  float y = 0;
  float b = 0;
  float a = 0;
};

template <>
struct std::hash<ColorRYB> {
  size_t operator()(const ColorRYB& paint) const noexcept {
    const std::hash<float> of;
    return of(paint.r) ^ of(paint.y) ^ of(paint.b);
  }
};

class ColorExtensions {
 public:
  static ColorRYB RYB(Color color) { return ColorRYB::RGBToRYB(color); }
};
