/*
 * Breaks each shape down into single lines and raises them one by one through `drawn`, so nothing
 * is stored here.
 */
#include "engine/render/guide_lines.h"

void GuideLines::Line(Vec3 from, Vec3 to, Color color) {
  drawn.Raise({from, to, color});
}

void GuideLines::Outline(const Rect& rect, Color color) {
  const Vec2 min = rect.Min();
  const Vec2 max = rect.Max();
  const Vec3 corners[] = {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}};
  for (int i = 0; i < 4; ++i) {
    Line(corners[i], corners[(i + 1) % 4], color);
  }
}

void GuideLines::Sphere(Vec3 center, float radius, Color color) {
  constexpr int kSides = 12;
  for (const auto& [axis, spoke] : {std::pair{kRight, kUp}, {kUp, kForward}, {kForward, kRight}}) {
    // A twelfth of a turn, 30 degrees, about the axis that the spoke stands square to, so the
    // twelfth chord closes the ring.
    const Quat step = AngleAxis(360.0f / kSides, axis);
    Vec3 offset = spoke * radius;
    for (int side = 0; side < kSides; ++side) {
      const Vec3 next = step * offset;
      Line(center + offset, center + next, color);
      offset = next;
    }
  }
}
