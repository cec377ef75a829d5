#pragma once

#include <optional>

#include "engine/core/maths.h"

/// An upright rectangle, from its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  /// The common part; of size zero when there is none.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 center;
  /// Half the size.
  Vec3 extents;

  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  /// The box that holds this one after it is transformed.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  /// Of length 1.
  Vec3 direction;

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Vec3 normal = kUp;
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal);

  /// Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }
  /// How far along the ray the plane lies, if the ray reaches it.
  std::optional<float> Raycast(const Ray& ray) const;
};
