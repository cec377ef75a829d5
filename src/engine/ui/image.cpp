/*
 * `Paint` settles the rectangle and then picks one of three ways to build the shape: a radial fan,
 * nine slices or a plain rectangle. Straight fills shorten the rectangle through `Filled`, whereas
 * a radial one sweeps round the middle. Each way gives the brush positions in the object's own
 * space along with places in the sprite from 0 to 1.
 */
#include "engine/ui/image.h"

#include <array>
#include <vector>

#include "engine/ui/brush.h"

namespace {

Rect FitInside(const Rect& room, Vec2 shape) {
  // The tighter side decides: a 50 by 50 shape in a room of 200 by 100 is scaled by 2, to 100 by
  // 100, and centred.
  const Vec2 half = shape * std::min(room.width / shape.x, room.height / shape.y) / 2.0f;
  return Rect::FromCorners(room.Center() - half, room.Center() + half);
}

/// The part of a rectangle that a straight fill shows.
Rect Filled(Rect rect, FillMode mode, float amount) {
  (mode == FillMode::Vertical ? rect.height : rect.width) *= amount;
  return rect;
}

/// The four cuts along one axis. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // Borders of 20 and 40 in a length of 30 are halved, which puts the cuts at 0, 10, 10 and 30 and
  // leaves no middle.
  const float squeeze = before + after > length ? length / (before + after) : 1;
  return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprite", sprite);
  fields.Value("fillMode", fillMode);
  fields.Value("fillAmount", fillAmount);
  fields.Value("keepAspect", keepAspect);
  fields.Value("borderScale", borderScale);
}

void Image::Paint(Brush& brush) {
  Rect rect = GetRect().LocalRect();
  if (fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) {
    return;
  }
  if (sprite && keepAspect) {
    rect = FitInside(rect, sprite->Size());
  }
  // A full radial image needs no fan and is painted like any other.
  if (fillMode == FillMode::Radial && fillAmount < 1) {
    PaintRadial(brush, rect);
  } else if (sprite && sprite->Border().Total() != Vec2(0)) {
    // The rectangle is shortened before it is sliced, so a bar at half keeps both its end borders.
    PaintSliced(brush, Filled(rect, fillMode, Clamp01(fillAmount)));
  } else {
    PaintPlain(brush, rect);
  }
}

void Image::PaintPlain(Brush& brush, const Rect& rect) const {
  const float amount = Clamp01(fillAmount);
  // The sprite's part is cut by the same amount, so a fill uncovers the picture and does not
  // squeeze it.
  brush.AddRect(Filled(rect, fillMode, amount), GetColor(), sprite.get(),
                Filled({0, 0, 1, 1}, fillMode, amount));
}

void Image::PaintSliced(Brush& brush, const Rect& rect) const {
  const Edges& border = sprite->Border();
  const Vec2 pixels = sprite->Size();
  const auto xs = Cuts(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
  const auto ys = Cuts(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
  const auto us = Cuts(0, 1, border.left / pixels.x, border.right / pixels.x);
  const auto vs = Cuts(0, 1, border.bottom / pixels.y, border.top / pixels.y);

  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t row = 0; row < 4; ++row) {
    for (uint32_t column = 0; column < 4; ++column) {
      vertices.push_back({{xs[column], ys[row]}, GetColor(), {us[column], vs[row]}});
      if (row < 3 && column < 3) {
        const uint32_t corner = row * 4 + column;
        // Two triangles to a cell, in a grid of four vertices to the row: the middle cell starts
        // at 5 and gives 5, 9, 10 and 5, 10, 6.
        indices.insert(indices.end(), {corner, corner + 4, corner + 5, corner, corner + 5, corner + 1});
      }
    }
  }
  brush.AddTriangles(vertices, indices, sprite.get(), borderScale);
}

void Image::PaintRadial(Brush& brush, const Rect& rect) const {
  const auto vertexAt = [&](Vec2 uv) { return UiVertex{rect.Min() + rect.Size() * uv, GetColor(), uv}; };
  const auto onEdge = [&](float degrees) {
    const Vec2 direction(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    // Dividing by the longer component pushes the point out to the border: 45 degrees gives (1,
    // 1), the top right corner.
    return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  // A fan with a spoke at each corner and side that the sweep has passed.
  const float sweep = 360 * fillAmount;
  std::vector<UiVertex> vertices = {vertexAt(Vec2(0.5f)), onEdge(0)};
  std::vector<uint32_t> indices;
  // A fill of 0.3 sweeps 108 degrees, with spokes at 45, 90 and 108 after the first, so three
  // triangles. Steps of 45 meet every corner, which would otherwise be cut off.
  for (uint32_t spoke = 1; static_cast<float>(spoke - 1) * 45 < sweep; ++spoke) {
    vertices.push_back(onEdge(std::min(static_cast<float>(spoke) * 45, sweep)));
    indices.insert(indices.end(), {0, spoke, spoke + 1});
  }
  brush.AddTriangles(vertices, indices, sprite.get(), sprite ? rect.width / sprite->Size().x : 1);
}
