/*
 * Turns knots into a chain of points once, in the constructor, and answers measurements from that
 * chain. Each knot adds a corner or an arc, and each side then adds its spline points, so the
 * chain grows in drawing order. A closed chain is finally turned anticlockwise, which the signs of
 * the normals and of the depth rely on. The measurements leave the points unchanged and need at
 * least one of them.
 */
#include "bake/shape/outline.h"

#include <algorithm>

#include "bake/shape/spline.h"

namespace bake {
namespace {

constexpr int kCurveSteps = 16;
constexpr int kCornerSteps = 8;
constexpr float kSamePoint = 1e-6f;

// A quarter turn clockwise, which points out of an anticlockwise outline: a bottom side (1, 0)
// gives (0, -1).
Vec2 Outward(Vec2 side) {
  return Unit(Vec2(side.y, -side.x));
}

// Takes the highest of 23 by 23 samples inside the bounds, so a narrow peak may be missed. The
// result is at least 1/200 of the larger side, so for bounds of some size it can be divided by.
template <class Height>
float Peak(const Box& bounds, Height height) {
  constexpr int kSteps = 24;
  float peak = Largest(bounds.Size()) / 200;
  for (int y = 1; y < kSteps; ++y) {
    for (int x = 1; x < kSteps; ++x) {
      peak = std::max(peak, height(bounds.low + bounds.Size() * Vec3(x, y, 0) / float(kSteps)));
    }
  }
  return peak;
}

}  // namespace

Outline::Outline(std::vector<Knot> knots, bool closed) : closed(closed) {
  const auto same = [](const Knot& a, const Knot& b) { return a.position == b.position; };
  // Repeated knots must go first, since AddCurve divides by the distance between neighbours.
  knots.erase(std::unique(knots.begin(), knots.end(), same), knots.end());
  if (closed && knots.size() > 1 && same(knots.front(), knots.back())) {
    knots.pop_back();
  }
  const int count = static_cast<int>(knots.size());
  // A closed outline wraps round, so -1 of 4 knots is knot 3; an open one repeats its end knots.
  const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  for (int i = 0; i < count; ++i) {
    AddCorner(knot(i - 1).position, knot(i).position, knot(i + 1).position, knot(i).round.value_or(0));
    if (closed || i + 1 < count) {
      AddCurve(knot(i - 1), knot(i), knot(i + 1), knot(i + 2));
    }
  }
  // Add compares a point with the one before it, so the last and first points still have to be
  // compared here.
  if (closed && points.size() > 1 && glm::distance(points.front(), points.back()) < kSamePoint) {
    points.pop_back();
  }
  if (closed && Area() < 0) {
    std::ranges::reverse(points);
  }
}

void Outline::Add(Vec2 point) {
  if (points.empty() || glm::distance(points.back(), point) >= kSamePoint) {
    points.push_back(point);
  }
}

void Outline::AddCorner(Vec2 before, Vec2 corner, Vec2 after, float radius) {
  const Vec2 back = Unit(before - corner);
  const Vec2 on = Unit(after - corner);
  const float half = std::acos(glm::clamp(glm::dot(back, on), -1.0f, 1.0f)) / 2;
  const float room = std::min(glm::distance(before, corner), glm::distance(after, corner)) / 2;
  // The arc begins this far from the corner: at a right angle, exactly `radius`. Half the shorter
  // side is the limit, so that neighbouring arcs cannot overlap. With radius 0 the steps fall on
  // the corner, and Add keeps one of them.
  const float reach = std::min(radius / std::max(std::tan(half), 1e-3f), room);
  // A quadratic curve with this weight on the corner is an arc of a circle.
  const float weight = std::sin(half);
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float t = float(step) / kCornerSteps;
    const Vec3 basis((1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t);
    Add(corner + (back * basis.x + on * basis.z) * reach / (basis.x + basis.y + basis.z));
  }
}

void Outline::AddCurve(const Knot& before, const Knot& from, const Knot& to, const Knot& after) {
  if (from.round && to.round) {
    return;
  }
  // Stays clear of the arc of a rounded corner at either end.
  const float length = glm::distance(from.position, to.position);
  // AddCorner has just run for `from`, so the last point is the end of its arc. The arc at `to` is
  // not drawn yet, but covers at most half of the side.
  const float first = from.round.value_or(0) > 0 ? glm::distance(points.back(), from.position) / length : 0;
  const float last = to.round.value_or(0) > 0 ? 0.5f : 1;
  for (int step = 1; step < kCurveSteps; ++step) {
    const float t = float(step) / kCurveSteps;
    if (t > first + 0.03f && t < last) {
      // A corner stands in for its own outer neighbour, so that the side beyond it does not bend
      // this curve.
      Add(SplinePoint((from.round ? from : before).position, from.position, to.position,
                      (to.round ? to : after).position, t));
    }
  }
}

float Outline::Distance(Vec2 point) const {
  float nearest = kFar;
  bool inside = false;
  Vec2 from = closed ? points.back() : points.front();
  for (const Vec2& to : points) {
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    // Counts the sides crossed to the right of the point; an odd count means inside. Comparing
    // with > at both ends counts a shared corner once.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return closed && inside ? -nearest : nearest;
}

float Outline::Area() const {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    area += Cross(points[i], SideAfter(i)) / 2;
  }
  return area;
}

Box Outline::Bounds() const {
  Box bounds;
  for (const Vec2& point : points) {
    bounds.Add(Vec3(point, 0));
  }
  return bounds;
}

float Outline::InnerRadius() const {
  return Peak(Bounds(), [&](Vec2 point) { return -Distance(point); });
}

// The reciprocal of the sum of the point's mean value weights.
float Outline::Depth(Vec2 point) const {
  const float distance = Distance(point);
  // Also keeps points on the outline away from the divisions by length below.
  if (distance > -kSamePoint) {
    return -distance;
  }
  float sum = 0;
  Vec2 from = points.back() - point;
  for (const Vec2& next : points) {
    const Vec2 to = next - point;
    const Vec2 lengths(glm::length(from), glm::length(to));
    const float halfAngleTangent =
        Cross(from, to) / std::max(lengths.x * lengths.y + glm::dot(from, to), 1e-12f);
    sum += halfAngleTangent * (1 / lengths.x + 1 / lengths.y);
    from = to;
  }
  // The 2 makes this match the distance close to a straight side. In the middle of a circle it is
  // about a third of the radius.
  return sum > 0 ? 2 / sum : -distance;
}

float Outline::GreatestDepth() const {
  return Peak(Bounds(), [&](Vec2 point) { return Depth(point); });
}

Vec2 Outline::SideBefore(size_t index) const {
  return points[index % points.size()] - points[(index + points.size() - 1) % points.size()];
}

bool Outline::IsSharp(size_t index) const {
  // Sides that turn by more than about 30 degrees make a sharp corner.
  return glm::dot(Unit(SideBefore(index)), Unit(SideAfter(index))) < 0.87f;
}

// Where a straight side meets a curve, a point keeps the side flat.
bool Outline::MustKeep(size_t index) const {
  const float ratio = glm::length(SideBefore(index)) / glm::length(SideAfter(index));
  return IsSharp(index) || ratio > 12 || ratio < 1 / 12.0f;
}

std::vector<OutlinePoint> Outline::Thinned(float tolerance) const {
  std::vector<Vec2> loop = points;
  loop.push_back(points.front());
  std::vector<size_t> kept = {0};
  for (size_t i = 1; i < loop.size(); ++i) {
    if (i + 1 == loop.size() || MustKeep(i)) {
      ThinOut(loop, kept.back(), i, tolerance, kept);
    }
  }
  // The last index is the repeat of point 0 that closed the loop, and lies past the end of
  // `points`.
  kept.pop_back();

  std::vector<OutlinePoint> result;
  for (const size_t i : kept) {
    if (IsSharp(i)) {
      result.push_back({points[i], Outward(SideBefore(i))});
      result.push_back({points[i], Outward(SideAfter(i))});
    } else {
      result.push_back({points[i], Outward(SideBefore(i) + SideAfter(i))});
    }
  }
  return result;
}

}  // namespace bake
