#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// A glyph takes milliseconds to make, so a screen of new text would open with a stutter. Put on a loading
/// screen, this makes the glyphs of the content's texts ahead, a few in each frame, whether or not the frame
/// is drawn. It shows nothing.
class GlyphPrimer : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  /// Each once, in the order of the folders.
  std::u32string GatherCharacters() const;

  /// Content folders, whose JSON and text files are read as plain text. The most wanted comes first.
  std::vector<std::string> folders;
  int glyphsPerFrame = 2;
  std::optional<std::u32string> waiting;
};
