#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/brush.h"

class Graphic;

/// What the objects above a graphic do to its look.
struct InheritedLook {
  float alpha = 1;
  /// 1 takes all colour out.
  float grey = 0;
  /// The squash of pressed controls, in world space.
  Mat4 warp{1};
};

/// Turns what graphics paint into batches of a draw list, by way of the atlas.
class CanvasBrush final : public Brush {
 public:
  explicit CanvasBrush(DrawList& list) : list(list) {}

  /// The material that draws both sprites and glyphs.
  static const Material& SharedMaterial();

  void Draw(Graphic& graphic, const InheritedLook& inherited);

  void AddTriangles(std::span<const UiVertex> corners, std::span<const uint32_t> indices,
                    const Sprite* sprite, float magnification) override;
  void AddGlyph(const Glyph& glyph, Vec2 origin, float fontSize, float grow, Color color) override;

 private:
  /// `edge` is the distance value at which a glyph ends, and 0 for a sprite.
  void Emit(std::span<const UiVertex> corners, std::span<const uint32_t> indices, const Atlas::Patch& patch,
            float edge, float softness);

  DrawList& list;
  std::vector<BatchVertex> vertices;

  // Of the graphic that is painting.
  InheritedLook look;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  float pixelsPerUnit = 1;
};
