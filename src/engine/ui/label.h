#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/measurable.h"
#include "engine/ui/sprite.h"

struct TextBlock;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What a label does with a line that is too long for its rectangle.
enum class Overflow {
  Wrap,
  /// Makes the text smaller until it fits, wrapping where that keeps it larger.
  Shrink,
  Spill,
};

/// Shows text. `<color=red>` or `<color=#RRGGBB>` up to `</color>` colours part of it, and `<sprite=N>`
/// shows entry N of the label's own "sprites". Anything else in angle brackets is shown as it stands.
class Label : public Graphic, public Measurable {
 public:
  Label();
  ~Label() override;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { fontSize = value; }
  void SetAlign(TextAlign horizontal, VerticalAlign vertical);
  void SetOverflow(Overflow value) { overflow = value; }
  bool IsStruckThrough() const { return strikethrough; }
  void SetStrikethrough(bool value) { strikethrough = value; }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  /// The space that the text takes up as it is shown now.
  Vec2 ShownSize();
  /// Where that space lies, in the object's own space.
  Rect ShownRect();

  void Paint(Brush& brush) override;

 private:
  struct Cache;

  const TextBlock& Block(Vec2 space);
  const TextBlock& ShownBlock();
  Vec2 LineOrigin(const TextBlock& block, size_t line);
  void PaintGlyphs(Brush& brush, const TextBlock& block, Vec2 shift, float grow, const Color* flat);
  void PaintSprites(Brush& brush, const TextBlock& block);
  void PaintStrikes(Brush& brush, const TextBlock& block);

  std::string text;
  float fontSize = 48;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  Overflow overflow = Overflow::Wrap;
  /// From one baseline to the next, in font sizes.
  float lineSpacing = 1.25f;
  /// The width of the outline, in font sizes: up to 0.16.
  float outline = 0;
  Color outlineColor{0.2f, 0.14f, 0.38f, 1};
  /// How far a copy in the outline's colour drops below the text, in font sizes.
  float shadow = 0;
  bool strikethrough = false;
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::unique_ptr<Cache> cache;
};
