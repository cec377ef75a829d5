#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/ray_hit.h"

class b2Shape;

/// The part of a pose that lies in the x-y plane.
struct FlatPose {
  Vec2 position;
  float degrees = 0;

  static FlatPose Of(const Pose& pose);
  /// `pose`, moved and turned within the plane to this.
  Pose AppliedTo(const Pose& pose) const;
};

/// The collider's outline as it now lies, measured from `frame`.
Outline2D OutlineIn(const FlatPose& frame, const Collider2D& collider);

/// An outline as convex Box2D shapes. Pieces too small for Box2D are left out.
class FlatShape {
 public:
  explicit FlatShape(const Outline2D& outline);

  const std::vector<std::shared_ptr<b2Shape>>& Pieces() const { return pieces; }

  /// The hit names no collider.
  std::optional<RayHit2D> CastRay(Vec2 origin, Vec2 direction, float maxDistance) const;
  bool Overlaps(const FlatShape& other) const;

 private:
  void AddPolygon(const std::vector<Vec2>& points, const std::vector<int>& corners);

  std::vector<std::shared_ptr<b2Shape>> pieces;
};
