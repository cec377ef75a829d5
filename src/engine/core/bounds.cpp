/*
 * Geometry tests for rectangles, boxes and planes. Rectangles leave out their right and top edges,
 * while boxes include all their faces.
 */
#include "engine/core/bounds.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

bool Rect::Contains(Vec2 point) const {
  // A point on the edge between two adjoining rectangles thus lies in only one.
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  const Rect common = Intersection(other);
  return common.width > 0 && common.height > 0;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The outer max keeps sizes from going negative: spans 0..2 and 5..6 give 5..5, of width 0.
  return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

void Bounds::Include(Vec3 point) {
  *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Include(const Bounds& other) {
  *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) {
    // Each column is where an axis lands. Unit extents turned 45 degrees about z reach 0.71 + 0.71
    // = 1.41 along x.
    reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
  }
  return {TransformPoint(matrix, center), reach};
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
  normal = Normalized(normal);
  return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(normal, ray.direction);
  // A ray parallel to the plane gets no answer, even when it lies within it.
  if (std::abs(approach) < 1e-7f) {
    return std::nullopt;
  }
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}
