#include "engine/ui/text/glyph_primer.h"

#include <unordered_set>

#include "engine/assets/content_files.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

void GlyphPrimer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Value("folders", folders);
  fields.Value("glyphsPerPicture", glyphsPerPicture);
}

void GlyphPrimer::Draw(DrawList& /*list*/) {
  if (!waiting) {
    waiting = GatherCharacters();
  }
  for (const char32_t character : waiting->substr(0, glyphsPerPicture)) {
    Font::Get().FieldOf(Font::Get().GlyphOf(character));
  }
  waiting->erase(0, glyphsPerPicture);
}

std::u32string GlyphPrimer::GatherCharacters() const {
  std::u32string characters;
  std::unordered_set<char32_t> seen;
  for (const std::string& folder : folders) {
    for (const std::string& name : ContentFiles::List(folder, ".json")) {
      const std::string text = ContentFiles::ReadBytes(folder + "/" + name + ".json");
      for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character > ' ' && seen.insert(character).second) {
          characters += character;
        }
      }
    }
  }
  return characters;
}
