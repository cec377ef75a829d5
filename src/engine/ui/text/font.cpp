/*
 * Asks fontconfig for a font file, opens it in FreeType through a stream that reads with pread,
 * and turns glyphs into distance fields on demand. The constructor does the finding and opening,
 * so the first call of Get pays for both. After that GlyphOf gives a character's index and
 * advance, and FieldOf takes that glyph and gives its shape. Both keep their results for the life
 * of the font, so each glyph is rendered at most once.
 */
#include "engine/ui/text/font.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/fault.h"

namespace {

struct FontFile {
  std::string path;
  int index = 0;
};

FontFile FindFontFile() {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     &FcConfigDestroy);
  // The defaults must be filled into the pattern by the two substitutions below before FcFontMatch
  // can compare it properly.
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn:bold")),
                       &FcPatternDestroy);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), &FcPatternDestroy);

  FontFile file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
    // The string belongs to the pattern, which is freed on return, so it is copied. Without a
    // match the path stays empty, OpenStream fails on it, and the constructor throws.
    file.path = reinterpret_cast<const char*>(path);
    // A collection file holds several faces, and this picks one. The index stays 0 if the pattern
    // has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  }
  return file;
}

// The meaning of the result depends on `count`: for a seek 0 is success, but for a read it is the
// number of bytes, so a failed read gives 0.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  // With nothing to read, FreeType only asks whether it may go there.
  if (count == 0) {
    return offset <= stream->size ? 0 : 1;
  }
  const ssize_t read = pread(stream->descriptor.value, buffer, count, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

void CloseFont(FT_Stream stream) {
  close(stream->descriptor.value);
}

/// Reads the file as it is needed. A mapped font, which FreeType would make of it, keeps every page that a
/// glyph has touched among the game's memory: about 10 MB of a Chinese font.
bool OpenStream(const std::string& path, FT_StreamRec& stream) {
  // On success the stream owns the descriptor until CloseFont. On failure nothing stays open.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) {
    if (file >= 0) {
      close(file);
    }
    return false;
  }
  stream.size = static_cast<unsigned long>(status.st_size);
  stream.descriptor.value = file;
  stream.read = &ReadFont;
  stream.close = &CloseFont;
  return true;
}

}  // namespace

// FreeType keeps pointers to the stream, so it lives here on the heap at a fixed address, and
// outlasts the face: the destructor's body runs before the members go.
struct Font::Face {
  // This also frees the face, which closes the stream.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face handle = nullptr;
  FT_StreamRec stream{};
};

Font& Font::Get() {
  static Font font;
  return font;
}

Font::Font() : face(std::make_unique<Face>()) {
  const FontFile file = FindFontFile();
  FT_Open_Args opening{.flags = FT_OPEN_STREAM, .stream = &face->stream};
  // Each step needs the one before it, and the first failure skips the rest. A width of 0 means
  // the same as the height.
  if (FT_Init_FreeType(&face->library) != 0 || !OpenStream(file.path, face->stream) ||
      FT_Open_Face(face->library, &opening, file.index, &face->handle) != 0 ||
      FT_Set_Pixel_Sizes(face->handle, 0, kTexelsPerEm) != 0) {
    throw EngineFault("No usable font was found: install fonts-noto-cjk");
  }
  // The "bsdf" module makes fields out of bitmaps, which is the way RenderField goes. The property
  // is read through a pointer to an FT_Int, hence the local variable.
  const FT_Int spread = kSpread;
  FT_Property_Set(face->library, "bsdf", "spread", &spread);
}

Font::~Font() = default;

// The reference stays valid as more characters come in, since an unordered_map does not move its
// entries. A character that the font lacks is kept too, with index 0.
const Glyph& Font::GlyphOf(char32_t character) {
  const auto [entry, isNew] = glyphs.try_emplace(character);
  if (isNew) {
    Glyph& glyph = entry->second;
    glyph.index = FT_Get_Char_Index(face->handle, character);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 in a font of 1000 units per em becomes 0.5.
    FT_Get_Advance(face->handle, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = static_cast<float>(advance) / face->handle->units_per_EM;
  }
  return entry->second;
}

const GlyphField& Font::FieldOf(const Glyph& glyph) {
  // Keyed by glyph, so characters that share a glyph share a field. An empty field is kept as
  // well, and so is not tried again.
  const auto [entry, isNew] = fields.try_emplace(glyph.index);
  if (isNew) {
    entry->second = RenderField(glyph);
  }
  return entry->second;
}

GlyphField Font::RenderField(const Glyph& glyph) {
  // Going by way of a plain bitmap is many times faster than measuring from the outline, and is not upset
  // by the overlapping strokes of Chinese characters.
  const FT_GlyphSlot slot = face->handle->glyph;
  // The first call leaves a plain bitmap in the slot, and the second replaces it with the field,
  // wider by the spread on every side: 40 by 48 becomes 60 by 68. A blank glyph such as a space
  // has no bitmap and gives an empty field.
  if (FT_Load_Glyph(face->handle, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
      slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    return {};
  }
  GlyphField field;
  field.width = static_cast<int>(slot->bitmap.width);
  field.height = static_cast<int>(slot->bitmap.rows);
  // `bitmap_top` is the height of the top edge above the baseline: with 50 and 68 rows, the bottom
  // lies at -18.
  field.corner = Vec2(slot->bitmap_left, slot->bitmap_top - field.height);
  field.distances.reserve(static_cast<size_t>(field.width) * field.height);
  for (int row = field.height - 1; row >= 0; --row) {
    // The bitmap has its top row first, so the rows are copied from the last one up. A row may be
    // padded to `pitch` bytes, of which only `width` count. The next glyph loaded reuses the slot,
    // so the bytes must be copied out.
    const uint8_t* start = slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch;
    field.distances.insert(field.distances.end(), start, start + field.width);
  }
  return field;
}
