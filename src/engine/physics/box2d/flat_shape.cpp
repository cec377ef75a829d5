/*
 * Turns 2D collider outlines into convex Box2D shapes, and answers ray and overlap questions on
 * them without a Box2D world. `OutlineIn` first brings an outline into the frame of a `FlatPose`,
 * scale included. `FlatShape` then makes it a circle, one polygon or a set of triangles. All
 * pieces share that frame, so queries use an identity transform.
 */
#include "engine/physics/box2d/flat_shape.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numeric>

#include "engine/core/lists.h"
#include "engine/physics/triangulation.h"

namespace {

const b2Transform kInPlace(b2Vec2(0, 0), b2Rot(0));

// Expects a counterclockwise loop, in which each three corners in a row must turn left. Three
// corners on a line have no area and fail, which sends the outline to triangulation.
bool IsConvex(const std::vector<Vec2>& points, const PointLoop& loop) {
  for (size_t i = 0; i < loop.size(); ++i) {
    if (SignedDoubleArea(points, {loop[i], loop[(i + 1) % loop.size()], loop[(i + 2) % loop.size()]}) <= 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

FlatPose FlatPose::Of(const Pose& pose) {
  // The angle is read from where the x axis ends up: a quarter turn about z takes it to (0, 1),
  // which gives 90 degrees. A tilt about x does not show.
  const Vec3 right = pose.rotation * kRight;
  return {Vec2(pose.position), Degrees(std::atan2(right.y, right.x))};
}

Pose FlatPose::AppliedTo(const Pose& pose) const {
  // Only the difference in angle is added, so depth and any tilt out of the plane survive. A pose
  // at 30 degrees applied to 45 is turned by 15 more.
  return {Vec3(position, pose.position.z), AngleAxis(degrees - Of(pose).degrees, kForward) * pose.rotation};
}

Outline2D OutlineIn(const FlatPose& frame, const Collider2D& collider) {
  const SceneObject& object = *collider.Owner();
  const Quat unturn = AngleAxis(-frame.degrees, kForward);
  const auto measure = [&](Vec2 local) {
    return Vec2(unturn * (object.TransformPoint(Vec3(local, 0)) - Vec3(frame.position, 0)));
  };
  Outline2D outline = collider.Outline();
  std::ranges::transform(outline.points, outline.points.begin(), measure);
  outline.center = measure(outline.center);
  const Vec3 scale = object.WorldScale();
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a scale of (2,
  // -3) becomes 1.5.
  outline.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
  return outline;
}

FlatShape::FlatShape(const Outline2D& outline) {
  // With a radius above the slop, the outline is a circle and its points are ignored.
  if (outline.radius > b2_linearSlop) {
    auto circle = std::make_shared<b2CircleShape>();
    circle->m_p.Set(outline.center.x, outline.center.y);
    circle->m_radius = outline.radius;
    pieces.push_back(circle);
    return;
  }
  PointLoop loop(outline.points.size());
  std::iota(loop.begin(), loop.end(), 0);
  if (SignedDoubleArea(outline.points, loop) < 0) {
    // Makes the loop counterclockwise, as `IsConvex` and the area test in `AddPolygon` count
    // clockwise loops as negative.
    std::ranges::reverse(loop);
  }
  if (Count(loop) <= b2_maxPolygonVertices && IsConvex(outline.points, loop)) {
    AddPolygon(outline.points, loop);
    return;
  }
  for (const auto& [a, b, c] : Triangulate(outline.points, {loop})) {
    AddPolygon(outline.points, {a, b, c});
  }
}

void FlatShape::AddPolygon(const std::vector<Vec2>& points, const std::vector<int>& corners) {
  std::vector<b2Vec2> vertices;
  float perimeter = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 point = points[corners[i]];
    vertices.emplace_back(point.x, point.y);
    perimeter += Distance(point, points[corners[(i + 1) % corners.size()]]);
  }
  // Drops slivers that Box2D would reject as degenerate. With a slop of 0.005, a strip of 1 by
  // 0.005 has a double area of 0.01 against a limit of 0.01005, and is left out.
  if (SignedDoubleArea(points, corners) > perimeter * b2_linearSlop) {
    auto polygon = std::make_shared<b2PolygonShape>();
    polygon->Set(vertices.data(), Count(vertices));
    pieces.push_back(polygon);
  }
}

std::optional<RayHit2D> FlatShape::CastRay(Vec2 origin, Vec2 direction, float maxDistance) const {
  constexpr float kFarthest = 1e6f;
  b2RayCastInput input{{origin.x, origin.y},
                       {origin.x + direction.x, origin.y + direction.y},
                       std::min(maxDistance, kFarthest)};
  std::optional<RayHit2D> nearest;
  for (const auto& piece : pieces) {
    if (piece->TestPoint(kInPlace, input.p1)) {
      // An origin inside any piece means no hit at all, even if another piece was already hit.
      return std::nullopt;
    }
    b2RayCastOutput output;
    if (piece->RayCast(&output, input, kInPlace, 0)) {
      // Shortening the ray lets later pieces count only if they are no farther. The fraction is in
      // lengths of `direction`, so it is a distance only when that has length one.
      input.maxFraction = output.fraction;
      nearest = {nullptr, origin + direction * output.fraction, Vec2(output.normal.x, output.normal.y),
                 output.fraction};
    }
  }
  return nearest;
}

bool FlatShape::Overlaps(const FlatShape& other) const {
  return std::ranges::any_of(pieces, [&](const auto& ours) {
    return std::ranges::any_of(other.pieces, [&](const auto& theirs) {
      // Both outlines must have been measured from the same frame.
      return b2TestOverlap(ours.get(), 0, theirs.get(), 0, kInPlace, kInPlace);
    });
  });
}
