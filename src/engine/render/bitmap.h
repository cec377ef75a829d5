#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

/// A colour of 8 bits a channel, with straight alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(const Color& color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Row 0 is the bottom one, as on the screen.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Nothing if the bytes are not a whole PNG file, or one too large to be a texture.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  /// The bytes of an RGBA PNG file; none for an empty bitmap.
  std::string ToPng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * width + x); }
  const Pixel& At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  std::span<Pixel> Pixels() { return pixels; }
  std::span<const Pixel> Pixels() const { return pixels; }

  /// Copies another bitmap in with its bottom left corner at (x, y). What does not fit is left out.
  void Paste(const Bitmap& other, int x, int y);

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
