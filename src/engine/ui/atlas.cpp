/*
 * Packs copies of sprites and glyphs into one 2048 by 2048 texture and hands out patches, each a
 * texture with the part of it to draw. PatchOf looks for an earlier copy and otherwise makes one:
 * Reserve finds room on a shelf, and the picture is pasted at once by Add or later by
 * AddWhenDrawn. When there is no room left, StartAfresh swaps in an empty texture and forgets the
 * copies, so patches have to be asked for anew each frame. Old textures are kept until Get is
 * called in a later frame.
 */
#include "engine/ui/atlas.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/patched_texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace {

constexpr int kSide = 2048;
constexpr int kLargestSprite = 512;
// Bounds the squares that Mean sums: 4 halvings make a factor of 16.
constexpr int kMostHalvings = 4;

/// The mean of a square of pixels, in which a clear pixel has no say in the colour. Beyond the picture's
/// right and top edges, the edge pixels stand in.
Pixel Mean(const Bitmap& picture, int left, int bottom, int side) {
  // Integers keep this quick: a square of at most 16 by 16 sums to well within 32 bits.
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
  uint32_t alpha = 0;
  for (int y = bottom; y < bottom + side; ++y) {
    const Pixel* row = &picture.At(0, std::min(y, picture.Height() - 1));
    for (int x = left; x < left + side; ++x) {
      const Pixel pixel = row[std::min(x, picture.Width() - 1)];
      // Weighted by alpha, one opaque pixel of red 200 among three clear ones gives red 200 with
      // alpha 64, instead of a red dragged towards the clear pixels.
      red += uint32_t{pixel.r} * pixel.a;
      green += uint32_t{pixel.g} * pixel.a;
      blue += uint32_t{pixel.b} * pixel.a;
      alpha += pixel.a;
    }
  }
  // The divisions by alpha below need it above 0.
  if (alpha == 0) {
    return {};
  }
  const auto rounded = [](uint32_t sum, uint32_t count) {
    return static_cast<uint8_t>((2 * sum + count) / (2 * count));
  };
  const auto count = static_cast<uint32_t>(side * side);
  return {rounded(red, alpha), rounded(green, alpha), rounded(blue, alpha), rounded(alpha, count)};
}

Bitmap Reduced(Bitmap picture, int factor) {
  if (factor == 1) {
    return picture;
  }
  // Rounds up, so a width of 5 at a factor of 2 becomes 3, the last column made from the edge
  // pixels alone.
  Bitmap reduced((picture.Width() + factor - 1) / factor, (picture.Height() + factor - 1) / factor);
  for (int y = 0; y < reduced.Height(); ++y) {
    for (int x = 0; x < reduced.Width(); ++x) {
      reduced.At(x, y) = Mean(picture, x * factor, y * factor, factor);
    }
  }
  return reduced;
}

/// The picture with its edge pixels repeated once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
  const Vec2Int size(picture.Width(), picture.Height());
  Bitmap padded(size.x + 2, size.y + 2);
  for (int y = -1; y <= size.y; ++y) {
    const Pixel* from = &picture.At(0, ClampInt(y, 0, size.y - 1));
    Pixel* to = &padded.At(0, y + 1);
    to[0] = from[0];
    std::copy_n(from, size.x, to + 1);
    to[size.x + 1] = from[size.x - 1];
  }
  return padded;
}

Bitmap ToBitmap(const GlyphField& field) {
  Bitmap picture(field.width, field.height);
  for (size_t i = 0; i < field.distances.size(); ++i) {
    picture.Pixels()[i] = {255, 255, 255, field.distances[i]};
  }
  return picture;
}

}  // namespace

Atlas& Atlas::Get() {
  static Atlas atlas;
  if (atlas.retiredInFrame != Clock::FrameCount()) {
    atlas.retired.clear();
  }
  return atlas;
}

Atlas::Atlas() {
  StartAfresh();
}

Atlas::Patch Atlas::PatchOf(const Sprite& sprite, float pixelsPerTexel) {
  // Plain filtering looks right down to a little over half size.
  constexpr float kSmallestScale = 0.6f;
  int halvings = 0;
  // At 0.25 the scale goes 0.25, 0.5, 1, which gives 2 halvings and a copy a quarter as wide.
  while (halvings < kMostHalvings && pixelsPerTexel * static_cast<float>(1 << halvings) < kSmallestScale) {
    ++halvings;
  }
  const Texture& own = *sprite.GetTexture();
  if (std::max(own.Width(), own.Height()) >> halvings > kLargestSprite) {
    return {&own, {0, 0, 1, 1}};
  }
  if (sprite.Name().empty()) {
    return PatchOfPicture(sprite, halvings);
  }
  const std::pair key(sprite.Name(), halvings);
  if (const auto found = sprites.find(key); found != sprites.end()) {
    return found->second;
  }
  // The right side runs first, so if CopyOf starts afresh and clears the map, the new entry goes
  // in after that.
  return sprites[key] = CopyOf(sprite, halvings);
}

Atlas::Patch Atlas::PatchOfPicture(const Sprite& sprite, int halvings) {
  const std::shared_ptr<Texture>& own = sprite.GetTexture();
  const std::pair<const Texture*, int> key(own.get(), halvings);
  if (const auto found = pictures.find(key); found != pictures.end() && !found->second.texture.expired()) {
    return found->second.patch;
  }
  const Patch patch = CopyOf(sprite, halvings);
  pictures[key] = {own, patch};
  return patch;
}

Atlas::Patch Atlas::CopyOf(const Sprite& sprite, int halvings) {
  const int factor = 1 << halvings;
  // The lambda below copies this pointer, which keeps the texture alive until the picture is made.
  const std::shared_ptr<Texture>& own = sprite.GetTexture();
  const Vec2Int size((own->Width() + factor - 1) / factor, (own->Height() + factor - 1) / factor);
  // Unpacking a PNG file takes the longest, and a new screen asks for a few dozen at once.
  Patch patch = AddWhenDrawn(size, [own, factor] { return Reduced(own->ToBitmap(), factor); });
  // The reduced picture was rounded up to whole pixels.
  const Vec2 exact = sprite.Size() / static_cast<float>(kSide << halvings);
  // At one halving a sprite 101 wide takes 51 texels, but its patch ends after 50.5, so the
  // picture keeps its proportions.
  patch.uv = Rect::FromCorners(patch.uv.Min(), patch.uv.Min() + exact);
  return patch;
}

// Copies are keyed by index alone, so one serves all font sizes, with the quad scaled to suit. A
// glyph without distances borrows the white patch and takes no room.
Atlas::GlyphPatch Atlas::PatchOf(const Glyph& glyph) {
  if (const auto found = glyphs.find(glyph.index); found != glyphs.end()) {
    return found->second;
  }
  const GlyphField& field = Font::Get().FieldOf(glyph);
  const Vec2 em(Font::kTexelsPerEm);
  const Rect quad =
      Rect::FromCorners(field.corner / em, (field.corner + Vec2(field.width, field.height)) / em);
  const Patch patch = field.distances.empty() ? white : Add(ToBitmap(field));
  return glyphs[glyph.index] = {patch, quad};
}

Atlas::Patch Atlas::WhitePatch() {
  return white;
}

void Atlas::StartAfresh() {
  retiredInFrame = Clock::FrameCount();
  retired.push_back(std::exchange(texture, std::make_shared<PatchedTexture>(Vec2Int(kSide))));
  shelves.clear();
  sprites.clear();
  pictures.clear();
  glyphs.clear();
  white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
}

Atlas::Patch Atlas::Add(const Bitmap& picture) {
  const Vec2Int size(picture.Width(), picture.Height());
  // Reserve may replace the texture, so it must run before the pointer is used. The corner moves
  // in by 1 for the border: room at (0, 0) puts the picture at (1, 1).
  const Vec2Int corner = Reserve(size + 2) + 1;
  texture->Paste(Padded(picture), corner - 1);
  return PatchAt(corner, size);
}

Atlas::Patch Atlas::AddWhenDrawn(Vec2Int size, std::function<Bitmap()> make) {
  const Vec2Int corner = Reserve(size + 2) + 1;
  texture->Paste([make = std::move(make)] { return Padded(make()); }, corner - 1);
  return PatchAt(corner, size);
}

Atlas::Patch Atlas::PatchAt(Vec2Int corner, Vec2Int size) const {
  return {texture.get(), Rect::FromCorners(Vec2(corner) / Vec2(kSide), Vec2(corner + size) / Vec2(kSide))};
}

Vec2Int Atlas::Reserve(Vec2Int size) {
  constexpr int kShelfStep = 16;
  // Rounding heights up to a multiple of 16 lets similar pictures share a shelf: 34 becomes 48.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + size.x <= kSide) {
      return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }
  }
  const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (top + height > kSide) {
    StartAfresh();
    // The retry finds only the white patch's shelf, so it ends as long as the height fits above
    // that.
    return Reserve(size);
  }
  shelves.push_back({top, height, size.x});
  return {0, top};
}
