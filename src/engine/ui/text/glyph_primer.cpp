/*
 * Collects the distinct characters of the content files in its first frame, then has Font render a
 * few of them in each frame. The fields stay in Font's cache, so the results are not used here.
 */
#include "engine/ui/text/glyph_primer.h"

#include <unordered_set>

#include "engine/assets/content_files.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace {

/// Appends the characters of the text that have not been seen yet.
void Gather(std::string_view text, std::unordered_set<char32_t>& seen, std::u32string& characters) {
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    // Spaces and control characters have nothing to draw.
    if (character > ' ' && seen.insert(character).second) {
      characters += character;
    }
  }
}

}  // namespace

void GlyphPrimer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("folders", folders);
  fields.Value("glyphsPerFrame", glyphsPerFrame);
}

void GlyphPrimer::OnFrame() {
  if (!waiting) {
    // This frame also reads all the files. Later `waiting` runs empty but stays set, so they are
    // not read again.
    waiting = GatherCharacters();
  }
  // Five characters at two per frame go as 2, 2 and 1, since substr and erase both stop at the
  // end.
  for (const char32_t character : waiting->substr(0, glyphsPerFrame)) {
    Font::Get().FieldOf(Font::Get().GlyphOf(character));
  }
  waiting->erase(0, glyphsPerFrame);
}

std::u32string GlyphPrimer::GatherCharacters() const {
  std::u32string characters;
  std::unordered_set<char32_t> seen;
  for (const std::string& folder : folders) {
    for (const std::string_view extension : {".json", ".txt"}) {
      for (const std::string& name : ContentFiles::List(folder, extension)) {
        Gather(ContentFiles::ReadBytes(folder + "/" + name + std::string(extension)), seen, characters);
      }
    }
  }
  return characters;
}
