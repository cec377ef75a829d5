#pragma once

#include <vector>

#include "engine/ui/text/rich_text.h"

/// Text broken into lines. Lengths are in canvas units.
struct TextBlock {
  /// The room that an inline sprite takes up, in font sizes.
  static constexpr float kSpriteSize = 1.25f;

  struct Item {
    TextPiece piece;
    /// From the start of the line.
    float x = 0;
  };

  struct Line {
    std::vector<Item> items;
    float width = 0;
  };

  /// Breaks at line feeds and, where a line would pass `maxWidth`, between words or Chinese characters.
  static TextBlock Break(const std::vector<TextPiece>& pieces, float fontSize, float maxWidth);

  float Width() const;
  float Height(float lineSpacing) const { return fontSize * lineSpacing * static_cast<float>(lines.size()); }

  float fontSize = 0;
  std::vector<Line> lines;
};
