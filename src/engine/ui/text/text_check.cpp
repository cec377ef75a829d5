/*
 * Decodes a text character by character and reports those that Font maps to glyph 0, once per
 * occurrence.
 */
#include "engine/ui/text/text_check.h"

#include <string>

#include "engine/core/problems.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

void CheckCharacters(std::string_view text, Problems& problems) {
  while (!text.empty()) {
    const std::string_view start = text;
    const char32_t character = TakeCharacter(text);
    if (character >= U' ' && Font::Get().GlyphOf(character).index == 0) {
      // What TakeCharacter took off is the difference in length: from 10 bytes to 7 means the
      // first 3.
      const std::string bytes(start.substr(0, start.size() - text.size()));
      problems.Report("the font lacks the character \"" + bytes + "\"");
    }
  }
}
