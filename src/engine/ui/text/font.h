#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"

/// One character of the font.
struct Glyph {
  /// 0 when the font lacks the character.
  uint32_t index = 0;
  /// In font sizes.
  float advance = 0;
};

/// A glyph's shape as distances to its edge, which stays sharp at any size.
struct GlyphField {
  int width = 0;
  int height = 0;
  /// From the origin on the baseline to the lower left corner, in texels.
  Vec2 corner;
  /// Bottom row first. 128 is on the edge; 0 and 255 are `Font::kSpread` texels outside and inside.
  std::vector<uint8_t> distances;
};

/// The one typeface: the system's bold sans-serif for Simplified Chinese.
class Font {
 public:
  static constexpr int kTexelsPerEm = 56;
  static constexpr int kSpread = 10;

  /// Throws EngineFault when the system has no usable font.
  static Font& Get();
  ~Font();

  const Glyph& GlyphOf(char32_t character);
  /// Takes milliseconds the first time.
  const GlyphField& FieldOf(const Glyph& glyph);

 private:
  struct Face;

  Font();
  GlyphField RenderField(const Glyph& glyph);

  std::unique_ptr<Face> face;
  std::unordered_map<char32_t, Glyph> glyphs;
  /// By the glyph's index.
  std::unordered_map<uint32_t, GlyphField> fields;
};
