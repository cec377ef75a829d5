#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// One character or inline sprite of a text whose tags have been read.
struct TextPiece {
  char32_t character = 0;
  /// The index of a `<sprite=N>`, or -1 for a character.
  int sprite = -1;
  std::optional<Color> color;
};

/// Reads `<color=...>`, `</color>` and `<sprite=N>`. Any other or malformed tag stays as characters.
std::vector<TextPiece> ParseRichText(std::string_view text);
