/*
 * Breaks rich text into lines and paints them as glyphs, sprites and strikes. Measuring and
 * painting both get their lines from Block, which breaks the text only when the cache holds no
 * block for the same request. ShownBlock turns the overflow mode into the space that the text may
 * take, and BreakToFit may then choose a smaller font size. So the painting code takes its size
 * from the block and not from the label's own fontSize.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/text_check.h"

namespace {

// As a height it is never exceeded by a finite block, so the loop in BreakToFit does not shrink
// anything.
constexpr float kUnbounded = std::numeric_limits<float>::max();
/// How far the middle of a Chinese character is above the baseline, in font sizes.
constexpr float kMiddleHeight = 0.38f;

/// All that decides where lines break.
struct BlockRequest {
  std::string text;
  float fontSize = 0;
  float lineSpacing = 0;
  Vec2 space;

  // The cache relies on this comparison: a new setting that changes the lines must become a field
  // here, or Block would return lines made for its old value.
  bool operator==(const BlockRequest&) const = default;
};

// Each round breaks the same pieces again at 94% of the last size, since smaller letters may need
// fewer lines. It ends when the height fits, when one line is left, or once the size is no more
// than 40% of the one asked for. From 48 that takes at most 15 rounds and ends near 19.
TextBlock BreakToFit(const BlockRequest& request) {
  constexpr float kShrinkStep = 0.94f;
  constexpr float kSmallestShare = 0.4f;
  const std::vector<TextPiece> pieces = ParseRichText(request.text);
  TextBlock block = TextBlock::Break(pieces, request.fontSize, request.space.x);
  while (block.lines.size() > 1 && block.Height(request.lineSpacing) > request.space.y &&
         block.fontSize > request.fontSize * kSmallestShare) {
    block = TextBlock::Break(pieces, block.fontSize * kShrinkStep, request.space.x);
  }
  return block;
}

}  // namespace

/// Measuring and showing ask for different blocks in every frame, so the latest few are kept.
struct Label::Cache {
  // Enough for one request each from PreferredWidth, PreferredHeight and ShownBlock.
  static constexpr size_t kSize = 3;

  // In the order they were made, oldest first.
  std::vector<std::pair<BlockRequest, TextBlock>> blocks;
};

Label::Label() : cache(std::make_unique<Cache>()) {
  SetHittable(false);
}

// Defined here because the unique_ptr needs the complete Cache to delete it, and the header only
// declares it.
Label::~Label() = default;

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("text", text);
  fields.Value("fontSize", fontSize);
  fields.Value("align", align);
  fields.Value("verticalAlign", verticalAlign);
  fields.Value("overflow", overflow);
  fields.Value("lineSpacing", lineSpacing);
  fields.Value("outline", outline);
  fields.Value("outlineColor", outlineColor);
  fields.Value("shadow", shadow);
  fields.Value("strikethrough", strikethrough);
  fields.Value("sprites", sprites);
}

void Label::Check(Problems& problems) {
  CheckCharacters(text, problems);
  for (const TextPiece& piece : ParseRichText(text)) {
    // With two sprites, 0 and 1 are valid and 2 is reported. Pieces that are characters have a
    // negative sprite and pass.
    if (piece.sprite >= Count(sprites)) {
      problems.Report(Format("the label has no sprite {0}", piece.sprite));
    }
  }
}

void Label::SetAlign(TextAlign horizontal, VerticalAlign vertical) {
  align = horizontal;
  verticalAlign = vertical;
}

float Label::PreferredWidth() {
  return Block(Vec2(kUnbounded)).Width();
}

float Label::PreferredHeight(float width) {
  // The height has no limit here, so even a label that shrinks is measured at its full font size.
  return Block({overflow == Overflow::Spill ? kUnbounded : width, kUnbounded}).Height(lineSpacing);
}

Vec2 Label::ShownSize() {
  const TextBlock& block = ShownBlock();
  return {block.Width(), block.Height(lineSpacing)};
}

Rect Label::ShownRect() {
  const Rect rect = GetRect().LocalRect();
  const Vec2 size = ShownSize();
  const Vec2 spare = rect.Size() - size;
  // The enum's order matters: Left, Center and Right count as 0, 1 and 2. With 120 units to spare,
  // Center moves the text by 60. Text larger than the rectangle gives a negative spare and sticks
  // out, on both sides when centred.
  const float left = spare.x * static_cast<float>(align) / 2;
  const float above = spare.y * static_cast<float>(verticalAlign) / 2;
  return {rect.x + left, rect.Max().y - above - size.y, size.x, size.y};
}

void Label::Paint(Brush& brush) {
  const TextBlock& block = ShownBlock();
  // The outline also lies under the letters, so it fades sooner, or they would darken as they fade.
  const float alpha = GetColor().a;
  // At half alpha the edge keeps a quarter of its own.
  const Color edge = outlineColor.WithAlpha(outlineColor.a * alpha * alpha);
  const float grow = outline * block.fontSize;
  // All outlines go first, so that none covers a neighbouring character.
  if (shadow > 0) {
    // Y grows upwards, so the negative shift drops the copy. It is as wide as the outlined text,
    // or as the bare letters when there is no outline.
    PaintGlyphs(brush, block, {0, -shadow * block.fontSize}, grow, &edge);
  }
  if (outline > 0) {
    PaintGlyphs(brush, block, {}, grow, &edge);
  }
  PaintGlyphs(brush, block, {}, 0, nullptr);
  PaintSprites(brush, block);
  if (strikethrough) {
    PaintStrikes(brush, block);
  }
}

// The reference points into the cache, so it holds only until a later call has to break text for a
// new request.
const TextBlock& Label::Block(Vec2 space) {
  BlockRequest request{text, fontSize, lineSpacing, space};
  for (const auto& [earlier, block] : cache->blocks) {
    if (earlier == request) {
      return block;
    }
  }
  // A hit does not move its entry, so the one dropped is the oldest made, not the longest unused.
  if (cache->blocks.size() == Cache::kSize) {
    cache->blocks.erase(cache->blocks.begin());
  }
  TextBlock block = BreakToFit(request);
  return cache->blocks.emplace_back(std::move(request), std::move(block)).second;
}

const TextBlock& Label::ShownBlock() {
  const Vec2 size = GetRect().Size();
  // Only Shrink passes a real height, so only then can the font size change.
  return Block({overflow == Overflow::Spill ? kUnbounded : size.x,
                overflow == Overflow::Shrink ? size.y : kUnbounded});
}

Vec2 Label::LineOrigin(const TextBlock& block, size_t line) {
  // Each alignment's values stand for none, half and all of the spare room.
  const Rect rect = GetRect().LocalRect();
  // Each line is aligned by its own width, but the height is that of the whole block.
  const float left = (rect.width - block.lines[line].width) * static_cast<float>(align) / 2;
  const float above = (rect.height - block.Height(lineSpacing)) * static_cast<float>(verticalAlign) / 2;
  // Half a line down is the middle of the line, and the baseline lies kMiddleHeight below that. At
  // size 48 and spacing 1.25 the first baseline is (0.625 + 0.38) * 48 = 48.24 below the top of
  // the block.
  const float baseline = (static_cast<float>(line) + 0.5f) * lineSpacing + kMiddleHeight;
  return {rect.x + left, rect.Max().y - above - baseline * block.fontSize};
}

// A given `flat` colours every glyph alike, as the shadow and outline need; null leaves the
// label's and the tags' colours.
void Label::PaintGlyphs(Brush& brush, const TextBlock& block, Vec2 shift, float grow, const Color* flat) {
  const Color own = GetColor();
  for (size_t line = 0; line < block.lines.size(); ++line) {
    const Vec2 origin = LineOrigin(block, line) + shift;
    for (const auto& [piece, x] : block.lines[line].items) {
      if (piece.sprite < 0) {
        // A tag replaces the colour, but its alpha is multiplied by the label's, so that coloured
        // parts fade with the rest.
        const Color tagged = piece.color ? piece.color->WithAlpha(piece.color->a * own.a) : own;
        brush.AddGlyph(Font::Get().GlyphOf(piece.character), origin + Vec2(x, 0), block.fontSize, grow,
                       flat ? *flat : tagged);
      }
    }
  }
}

void Label::PaintSprites(Brush& brush, const TextBlock& block) {
  const float side = TextBlock::kSpriteSize * block.fontSize;
  for (size_t line = 0; line < block.lines.size(); ++line) {
    const Vec2 origin = LineOrigin(block, line);
    for (const auto& [piece, x] : block.lines[line].items) {
      if (HasIndex(sprites, piece.sprite) && sprites[piece.sprite]) {
        // The square is centred on the middle of the characters, not set on the baseline.
        const Rect rect{origin.x + x, origin.y + kMiddleHeight * block.fontSize - side / 2, side, side};
        // White with the label's alpha: sprites fade with the text but do not take its colour.
        brush.AddRect(rect, kWhite.WithAlpha(GetColor().a), sprites[piece.sprite].get());
      }
    }
  }
}

void Label::PaintStrikes(Brush& brush, const TextBlock& block) {
  const float thickness = 0.1f * block.fontSize;
  for (size_t line = 0; line < block.lines.size(); ++line) {
    const Vec2 origin = LineOrigin(block, line);
    const float middle = origin.y + kMiddleHeight * block.fontSize;
    brush.AddRect({origin.x, middle - thickness / 2, block.lines[line].width, thickness}, GetColor());
  }
}
