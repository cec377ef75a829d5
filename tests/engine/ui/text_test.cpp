/*
 * Checks how rich text is parsed, how it is broken into lines and how a label shrinks to its
 * rectangle. Shown turns the parser's and the breaker's result into one short string to compare.
 */
#include <fstream>

#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_block.h"
#include "support/scene_test.h"

namespace {

using testing::AllOf;

/// The lines joined by '|', with '#' for a sprite and without spaces.
std::u32string Shown(std::string_view text, float widthInEms = 100) {
  std::u32string shown;
  for (const TextBlock::Line& line : TextBlock::Break(ParseRichText(text), 1, widthInEms).lines) {
    // The bar goes in only once something has been shown, so an empty first line leaves no trace.
    shown += shown.empty() ? U"" : U"|";
    for (const TextBlock::Item& item : line.items) {
      shown += item.piece.sprite >= 0 ? U'#' : item.piece.character;
    }
  }
  return shown;
}

TEST(RichText, ReadsTagsAndShowsAnythingMalformedHarmlessly) {
  // A tag that can't be read stays as text, a closing tag without an opening one vanishes, and
  // each byte that is not valid UTF-8 becomes one question mark.
  const std::pair<std::string, std::u32string> cases[] = {
      {"<sprite=2><color=red>15</color>", U"#15"},
      {"10 <<sprite=0>", U"10<#"},
      {"<color=nonsense>a", U"<color=nonsense>a"},
      {"<sprite=-1><sprite=99999999999>", U"<sprite=-1><sprite=99999999999>"},
      {"</color>a<color=#F00", U"a<color=#F00"},
      {"a\xFF\xE4\xB8", U"a???"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(Shown(text), shown) << text;
  }

  const std::vector<TextPiece> nested = ParseRichText("<color=#F00><color=#00F>a</color>b</color>c");
  EXPECT_EQ(nested.at(0).color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(nested.at(1).color, (Color{1, 0, 0, 1}));
  // Outside the tags a piece has no colour of its own.
  EXPECT_EQ(nested.at(2).color, std::nullopt);
}

TEST(FontTest, GlyphsAreReadFromTheFileWithoutMappingIt) {
  for (const char32_t character : std::u32string_view(U"精灵图鉴Brewlet")) {
    EXPECT_FALSE(Font::Get().FieldOf(Font::Get().GlyphOf(character)).distances.empty());
  }
  // Looked at after the glyphs were read, when a mapped font file would be listed here.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    EXPECT_EQ(line.find("/fonts/"), std::string::npos) << line;
  }
}

TEST(TextBlock, BreaksBetweenWordsAndCharactersButNeverBeforePunctuation) {
  EXPECT_EQ(Shown("一二三四五", 3), U"一二三|四五");
  // Three characters would fit, but the comma may not start a line, so it takes the one before it
  // along.
  EXPECT_EQ(Shown("一二三，四", 3), U"一二|三，四");
  EXPECT_EQ(Shown("Add Essence", 5), U"Add|Essence");
  EXPECT_EQ(Shown("a\r\nb"), U"a|b");
  // Even without any room each line takes one character, so breaking comes to an end.
  EXPECT_EQ(Shown("一二", 0), U"一|二");
}

using Labels = SceneTest;

TEST_F(Labels, ShrinkToFitTheirRectangle) {
  const Ref<Label> label = Spawn(R"({"components": {"UiRect": {"size": [300, 70]},
      "Label": {"text": "一二三四五六七八九十", "fontSize": 50, "overflow": "Shrink"}}})")
                               ->Get<Label>();
  // At size 50 the ten characters would be 500 wide. One line fits at 30 at most, and more than
  // 270 shows that it was not shrunk much further than needed.
  EXPECT_THAT(label->ShownSize().x, AllOf(testing::Gt(270), testing::Le(300)));
  EXPECT_LE(label->ShownSize().y, 70);
}

}  // namespace
