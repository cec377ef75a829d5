#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

/// A glyph takes milliseconds to make, so a screen of new text would open with a stutter. Put on a loading
/// screen, this makes the glyphs of the content's texts ahead, a few in each picture. It shows nothing.
class GlyphPrimer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  bool IsOverlay() const override { return true; }

 private:
  /// Each once, in the order of the folders.
  std::u32string GatherCharacters() const;

  /// Content folders, whose JSON files are read as plain text. The most wanted comes first.
  std::vector<std::string> folders;
  int glyphsPerPicture = 2;
  std::optional<std::u32string> waiting;
};
