#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/bounds.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet/shape_builder.h"
#include "engine/physics/ray_hit.h"

/// A collider's Bullet shape and its place in the world, worked out again only when they change.
class ColliderShape {
 public:
  void Follow(const SceneObject& object);
  /// The object's world scale, free of the jitter that turning it causes.
  Vec3 Scale() const { return scale; }
  void Reshape(ShapeSpec value);

  /// Null while there is nothing to touch. A changed shape is a new object.
  const std::shared_ptr<btCollisionShape>& Solid() const { return solid; }
  /// The same, but the hull in place of a concave mesh.
  const std::shared_ptr<btCollisionShape>& Convex() const;
  /// Of the shape's own origin.
  const Pose& WorldPose() const { return pose; }
  /// Cheap, and may be too large.
  const Bounds& LooseBounds() const { return bounds; }
  Bounds TightBounds() const;

  /// The hit names no collider.
  std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) const;
  /// Whether both are solid and the boxes around them meet: the quick first part of `Overlaps`.
  bool MayOverlap(const ColliderShape& other) const;
  bool Overlaps(const ColliderShape& other) const;
  /// Different for every place and form that any shape has taken, so that what is found of two shapes holds
  /// for as long as both keep theirs.
  uint64_t Placing() const { return placing; }

 private:
  static uint64_t NextPlacing();

  void Place();
  bool Encloses(Vec3 point) const;

  std::optional<uint32_t> poseVersion;
  Pose objectPose;
  Vec3 scale;
  ShapeSpec spec;
  mutable ShapeBuilder builder;
  std::shared_ptr<btCollisionShape> solid;
  mutable std::shared_ptr<btCollisionShape> hull;
  Pose pose;
  Bounds bounds;
  uint64_t placing = NextPlacing();
};
