/*
 * Turns tagged text into a flat list of pieces, in one pass from the front. At each '<' the reader
 * tries the span up to the next '>' as a tag, and takes a single character if that fails. Open
 * colours form a stack, and each character gets the top one.
 */
#include "engine/ui/text/rich_text.h"

#include <map>

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"

namespace {

std::optional<Color> ParseColor(std::string_view name) {
  // Softened, so that they sit well with the rest of the picture.
  static const std::map<std::string_view, std::string_view> named = {
      {"red", "#FF4D5E"},    {"green", "#4FDC6A"},  {"blue", "#4FA8FF"},
      {"yellow", "#FFD84D"}, {"orange", "#FF9E3D"}, {"purple", "#B07CFF"},
      {"grey", "#A6A3B5"},   {"white", "#FFFFFF"},  {"black", "#000000"},
  };
  const auto found = named.find(name);
  // A name outside the table is passed on as it stands, to be read as hex.
  return Color::FromHex(found == named.end() ? name : found->second);
}

// Good for one text, since Read moves the pieces out.
class RichTextReader {
 public:
  std::vector<TextPiece> Read(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        // Only the '<' of a failed tag is taken, so a tag further on still counts: "<b<color=red>"
        // gives '<' and 'b', then opens red.
        const char32_t character = TakeCharacter(text);
        pieces.push_back({character, -1, colors.empty() ? std::nullopt : std::optional(colors.back())});
      }
    }
    return std::move(pieces);
  }

 private:
  /// False when it is no tag.
  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSprite = "sprite=";
    if (tag == "/color") {
      // A closing tag with no colour open is still swallowed, not shown.
      if (!colors.empty()) {
        colors.pop_back();
      }
      return true;
    }
    // An unreadable colour falls through to the sprite test, fails there too, and so stays as
    // text.
    if (const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
      colors.push_back(*color);
      return true;
    }
    const int sprite = tag.starts_with(kSprite) ? ParseInt(tag.substr(kSprite.size())).value_or(-1) : -1;
    if (sprite >= 0) {
      // A sprite gets no colour, even inside a colour tag.
      pieces.push_back({0, sprite, std::nullopt});
    }
    return sprite >= 0;
  }

  std::vector<TextPiece> pieces;
  std::vector<Color> colors;
};

}  // namespace

std::vector<TextPiece> ParseRichText(std::string_view text) {
  return RichTextReader().Read(text);
}
