/*
 * Turns world points into pixels and depths, and rules out boxes that lie wholly outside the
 * picture.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

View View::OfPixels(Vec2 size) {
  constexpr float kReach = 5000;
  return {.position = Vec3(size / 2.0f, -kReach),
          .viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kReach, kReach),
          .size = size,
          .span = size.y,
          // Models in the interface are small.
          .outlineScale = 0.65f};
}

Vec3 View::WorldToPixel(const Vec3& point) const {
  const Vec4 clip = viewProjection * Vec4(point, 1);
  // With a perspective view, w is 0 for a point level with the eye; it is put at the picture's
  // centre instead of dividing by zero.
  const Vec2 across = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {(across + 1.0f) * 0.5f * size, Dot(point - position, forward)};
}

float View::SpanAt(const Vec3& point) const {
  return orthographic ? span : span * Dot(point - position, forward);
}

bool View::MaySee(const Bounds& box) const {
  // A little beyond the picture's sides, for outlines.
  const Vec3 reach(1.02f, 1.02f, 1);
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec4 plane = rows[3] * reach[axis] + rows[axis] * side;
      // The sum is the greatest value the plane's equation reaches anywhere in the box, so below
      // zero even its innermost corner is outside.
      if (glm::dot(plane, Vec4(box.center, 1)) + Dot(glm::abs(Vec3(plane)), box.extents) < 0) {
        return false;
      }
    }
  }
  return true;
}
