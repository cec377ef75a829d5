/*
 * `Draw` sets up the look, material, transform and pixel density of one graphic and then lets it
 * paint. The painting calls back into `AddTriangles` and `AddGlyph`, which find their patch in the
 * atlas and both end in `Emit`. That state is overwritten for the next graphic, so the two are
 * meant to be called from within `Draw`.
 */
#include "engine/ui/canvas_brush.h"

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"

const Material& CanvasBrush::SharedMaterial() {
  static const std::shared_ptr<Material> material = Material::Load("UI");
  return *material;
}

void CanvasBrush::Draw(Graphic& graphic, const InheritedLook& inherited) {
  look = inherited;
  material = &SharedMaterial();
  if (const Material* own = graphic.GetMaterial().get()) {
    // Greyness travels in the vertices, so a material that differs in nothing else needs no draw of its own.
    look.grey = std::max(look.grey, own->GetFloat("_Greyscale"));
    if (own->GetShader() != material->GetShader() || own->state != material->state) {
      material = own;
    }
  }

  // The density below is measured with this pose and without the warp, so a pressed control's
  // squash does not change the size asked of the atlas.
  const Mat4& pose = graphic.Owner()->LocalToWorld();
  toWorld = look.warp * pose;
  constexpr float kYardstick = 50;
  const auto pixelOf = [&](Vec3 local) {
    return Vec2(list.GetView().WorldToPixel(TransformPoint(pose, local)));
  };
  const Vec2 origin = pixelOf({});
  pixelsPerUnit =
      std::max(Distance(origin, pixelOf(kRight * kYardstick)), Distance(origin, pixelOf(kUp * kYardstick))) /
      kYardstick;
  // A graphic that covers nothing on the screen is skipped, and `AddGlyph` can divide by the
  // density.
  if (pixelsPerUnit > 0) {
    graphic.Paint(*this);
  }
}

void CanvasBrush::AddTriangles(std::span<const UiVertex> corners, std::span<const uint32_t> indices,
                               const Sprite* sprite, float magnification) {
  Atlas& atlas = Atlas::Get();
  Emit(corners, indices, sprite ? atlas.PatchOf(*sprite, magnification * pixelsPerUnit) : atlas.WhitePatch(),
       0, 1);
}

void CanvasBrush::AddGlyph(const Glyph& glyph, Vec2 origin, float fontSize, float grow, Color color) {
  const auto [patch, quad] = Atlas::Get().PatchOf(glyph);
  const Vec2 low = origin + quad.Min() * fontSize;
  const Vec2 high = origin + quad.Max() * fontSize;
  const UiVertex corners[] = {{low, color, {0, 0}},
                              {{low.x, high.y}, color, {0, 1}},
                              {high, color, {1, 1}},
                              {{high.x, low.y}, color, {1, 0}}};

  // The edge fades over one screen pixel, and must have faded out before the field ends.
  const float valuePerUnit = Font::kTexelsPerEm / (2 * Font::kSpread * fontSize);
  const float softness = std::min(valuePerUnit / pixelsPerUnit, 0.5f);
  // Growing lowers the edge. At 0.02 to the unit and 2 pixels to the unit the softness is 0.01,
  // and a grow of 5 moves the edge from 0.5 to 0.4; it cannot go below 0.025.
  const float edge = std::max(0.5f - grow * valuePerUnit, softness / 2 + 0.02f);
  Emit(corners, kQuadIndices, patch, edge, softness);
}

void CanvasBrush::Emit(std::span<const UiVertex> corners, std::span<const uint32_t> indices,
                       const Atlas::Patch& patch, float edge, float softness) {
  // Cleared and not made anew, so that its memory serves batch after batch.
  vertices.clear();
  for (const UiVertex& corner : corners) {
    vertices.push_back({TransformPoint(toWorld, {corner.position, 0}),
                        patch.uv.Min() + patch.uv.Size() * corner.uv,
                        corner.color.WithAlpha(corner.color.a * look.alpha),
                        {edge, 1 / softness, look.grey, 0}});
  }
  list.AddBatch(vertices, indices, *material, patch.texture);
}
