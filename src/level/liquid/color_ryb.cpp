/*
 * Mixes colours as paints: inputs are converted to red, yellow and blue, averaged per channel, and
 * converted back to light. Both conversions set aside the part common to all channels, convert the
 * rest, rescale it, and add the opposite extreme, since no paint is white and full paint is black.
 */
#include "level/liquid/color_ryb.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<ColorRYB> AsPaints(const std::vector<Color>& colors) {
  // The range constructor converts each element through the explicit ColorRYB(Color).
  return {colors.begin(), colors.end()};
}

}  // namespace

ColorRYB ColorRYB::RGBToRYB(Color color) {
  const float white = std::min({color.r, color.g, color.b});
  const float black = 1 - std::max({color.r, color.g, color.b});
  const float red = color.r - white;
  const float green = color.g - white;
  const float blue = color.b - white;
  // Equal red and green light make yellow, so (1, 1, 0) becomes pure yellow paint, (0, 1, 0).
  const float yellow = std::min(red, green);

  const float outRed = red - yellow;
  const float outYellow = (green + yellow) * 0.5f;
  const float outBlue = (blue + green - yellow) * 0.5f;
  // The floors of 1 keep a grey, whose three remainders are all zero, from dividing by zero.
  const float scale = std::max({outRed, outYellow, outBlue, 1.0f}) / std::max({red, green, blue, 1.0f});
  return {black + outRed / scale, black + outYellow / scale, black + outBlue / scale, color.a};
}

Color ColorRYB::RYBToRGB(ColorRYB paint) {
  const float black = std::min({paint.r, paint.y, paint.b});
  const float white = 1 - std::max({paint.r, paint.y, paint.b});
  const float red = paint.r - black;
  const float yellow = paint.y - black;
  const float blue = paint.b - black;
  const float green = std::min(yellow, blue);

  const float outRed = red + yellow - green;
  const float outGreen = yellow + 2 * green;
  const float outBlue = 2 * (blue - green);
  // Brings the boosted green back into range: full yellow and blue paint give outGreen 3 and scale
  // 3, so the result is (0, 1, 0).
  const float scale = std::max({outRed, outGreen, outBlue, 1.0f}) / std::max({red, yellow, blue, 1.0f});
  return {white + outRed / scale, white + outGreen / scale, white + outBlue / scale, paint.a};
}

ColorRYB ColorRYB::GetAverageRYB(const std::vector<ColorRYB>& paints) {
  ColorRYB sum;
  for (const ColorRYB& paint : paints) {
    sum = {sum.r + paint.r, sum.y + paint.y, sum.b + paint.b, sum.a + paint.a};
  }
  // An empty list would give zero over zero, which is NaN in every channel.
  const auto count = static_cast<float>(paints.size());
  return {sum.r / count, sum.y / count, sum.b / count, sum.a / count};
}

ColorRYB ColorRYB::GetAverageRYBSqrt(const std::vector<ColorRYB>& paints) {
  std::vector<ColorRYB> squares;
  squares.reserve(paints.size());
  for (const ColorRYB& paint : paints) {
    // Squaring favours strong channels: 1 and 0 average to 0.5 but give about 0.71 here. Alpha is
    // left unsquared, so it gets a plain mean.
    squares.emplace_back(paint.r * paint.r, paint.y * paint.y, paint.b * paint.b, paint.a);
  }
  const ColorRYB mean = GetAverageRYB(squares);
  return {std::sqrt(mean.r), std::sqrt(mean.y), std::sqrt(mean.b), mean.a};
}

Color ColorRYB::GetAverage(const std::vector<Color>& colors) {
  return GetAverageRYB(AsPaints(colors)).Rgb();
}

Color ColorRYB::GetAverageSqrt(const std::vector<Color>& colors) {
  return GetAverageRYBSqrt(AsPaints(colors)).Rgb();
}
