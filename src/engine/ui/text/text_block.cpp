/*
 * Breaks pieces into lines greedily: LineLength decides how many pieces the next line takes,
 * SetLine gives them their positions, and Break repeats this on the rest. Both measure with
 * AdvanceOf, so the width that decides a break agrees with the positions set.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/font.h"

namespace {

bool IsIdeographic(char32_t character) {
  // A single threshold: 'A' (U+0041) is below it, while 中 (U+4E2D) is above, as are emoji.
  return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》”’…!?,.:;)% ";
  constexpr std::u32string_view kNeverLast = U"（《“‘(";
  // These lists win over the rule below. The space is among the first, so spaces stay at the end
  // of a line rather than starting the next.
  if (kNeverFirst.find(after) != std::u32string_view::npos ||
      kNeverLast.find(before) != std::u32string_view::npos) {
    return false;
  }
  return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

bool IsControl(const TextPiece& piece) {
  // A sprite's character is 0, which would pass for a control character without the first test.
  return piece.sprite < 0 && piece.character < U' ';
}

/// In font sizes.
float AdvanceOf(const TextPiece& piece) {
  if (piece.sprite >= 0) {
    return TextBlock::kSpriteSize;
  }
  return IsControl(piece) ? 0 : Font::Get().GlyphOf(piece.character).advance;
}

/// How many pieces go on the first line, the line feed or spaces that end it included. At least one.
size_t LineLength(std::span<const TextPiece> pieces, float fontSize, float maxWidth) {
  // A text must fit the width that was measured for it, whatever the rounding.
  constexpr float kSlack = 0.01f;
  // 0 means that no place to break has been found yet.
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const char32_t character = pieces[i].character;
    if (character == U'\n') {
      return i + 1;
    }
    if (i > 0 && MayBreakBetween(pieces[i - 1].character, character)) {
      lastBreak = i;
    }
    width += AdvanceOf(pieces[i]) * fontSize;
    // Spaces may hang over the edge, and the first piece goes on however wide it is. At 5 units
    // per character and a limit of 22, "ab cdef" passes it at 'd' and breaks after the space. A
    // word with no break before that point is cut.
    if (i > 0 && character != U' ' && width > maxWidth + kSlack) {
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return pieces.size();
}

TextBlock::Line SetLine(std::span<const TextPiece> pieces, float fontSize) {
  TextBlock::Line line;
  float x = 0;
  for (const TextPiece& piece : pieces) {
    const float start = x;
    x += AdvanceOf(piece) * fontSize;
    // Spaces move `x` on but leave no item, so those at the end do not count: "a b " at 5 units
    // each is 15 wide.
    if (!IsControl(piece) && piece.character != U' ') {
      line.items.push_back({piece, start});
      line.width = x;
    }
  }
  return line;
}

}  // namespace

// An empty text gives no lines. A line feed ends its line, so "a\n\nb" gives three lines, and one
// at the very end adds none. The loop ends because LineLength takes at least one piece.
TextBlock TextBlock::Break(const std::vector<TextPiece>& pieces, float fontSize, float maxWidth) {
  TextBlock block;
  block.fontSize = fontSize;
  std::span<const TextPiece> rest = pieces;
  while (!rest.empty()) {
    const size_t length = LineLength(rest, fontSize, maxWidth);
    block.lines.push_back(SetLine(rest.first(length), fontSize));
    rest = rest.subspan(length);
  }
  return block;
}

float TextBlock::Width() const {
  float width = 0;
  for (const Line& line : lines) {
    width = std::max(width, line.width);
  }
  return width;
}
