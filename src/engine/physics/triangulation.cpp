/*
 * Fills loops of points with triangles by ear clipping. Triangulate sorts loops into outlines and
 * holes by the sign of their area, joins each hole to the smallest outline around it through a
 * slit, and then clips corners off each joined loop until nothing is left. Loops hold indices, so
 * the triangles refer to the caller's points and no point is added.
 */
#include "engine/physics/triangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Points = std::vector<Vec2>;
using Triangle = std::array<int, 3>;

/// Positive when a, b, c turn counter-clockwise.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
  // The floats are widened before subtracting, which keeps nearly flat turns from losing their
  // sign to rounding.
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// Counts the edges that a ray from the point to the right would cross: an odd number means inside.
// An edge owns only one of its end heights, so a corner level with the point is not counted twice.
bool Encloses(const Points& points, const PointLoop& loop, Vec2 point) {
  bool inside = false;
  Vec2 from = points[loop.back()];
  for (int index : loop) {
    Vec2 to = points[index];
    if ((from.y > point.y) != (to.y > point.y) && (Turn(from, to, point) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

// Both tests are strict, so an edge that merely touches the segment does not count. The slit ends
// on a corner of the loop, and the edges there would otherwise always block it.
bool Crosses(const Points& points, const PointLoop& loop, Vec2 a, Vec2 b) {
  Vec2 from = points[loop.back()];
  for (int index : loop) {
    Vec2 to = points[index];
    if (Turn(a, b, from) * Turn(a, b, to) < 0 && Turn(from, to, a) * Turn(from, to, b) < 0) {
      return true;
    }
    from = to;
  }
  return false;
}

/// Whether `point` lies in the wedge that the inside of `loop` makes at one of its corners.
bool FacesInside(const Points& points, const PointLoop& loop, size_t corner, Vec2 point) {
  Vec2 before = points[loop[(corner + loop.size() - 1) % loop.size()]];
  Vec2 at = points[loop[corner]];
  Vec2 after = points[loop[(corner + 1) % loop.size()]];
  bool leftOfFirst = Turn(before, at, point) > 0;
  bool leftOfSecond = Turn(at, after, point) > 0;
  // At a convex corner the wedge is the overlap of both left sides. At a reflex one it is wider
  // than a half turn, so either side will do.
  return Turn(before, at, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// Makes `hole` part of `outline`, through a slit from its first point to the nearest corner in sight of it.
void JoinHole(const Points& points, PointLoop& outline, const PointLoop& hole) {
  Vec2 start = points[hole.front()];
  size_t nearest = 0;
  float nearestDistance = std::numeric_limits<float>::max();
  for (size_t corner = 0; corner < outline.size(); ++corner) {
    Vec2 end = points[outline[corner]];
    float distance = glm::distance(start, end);
    // The hole starts at its rightmost point, so a slit to the right cannot run through the hole
    // itself. An earlier slit leaves its corners in the outline twice, and FacesInside picks the
    // copy that opens towards this hole.
    if (end.x >= start.x && distance < nearestDistance && FacesInside(points, outline, corner, start) &&
        !Crosses(points, outline, start, end)) {
      nearest = corner;
      nearestDistance = distance;
    }
  }
  // The slit is walked in and back out. Outline 0 1 2 3 with hole 4 5 6 joined at corner 1 becomes
  // 0 1 4 5 6 4 1 2 3.
  PointLoop detour = hole;
  detour.push_back(hole.front());
  detour.push_back(outline[nearest]);
  outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(nearest) + 1, detour.begin(), detour.end());
}

// Outlines may nest, as with an island inside a hole, and a hole belongs to the innermost one.
// Null when no outline encloses the point.
PointLoop* SmallestAround(const Points& points, std::vector<PointLoop>& outlines, Vec2 point) {
  PointLoop* smallest = nullptr;
  for (PointLoop& outline : outlines) {
    if (Encloses(points, outline, point) &&
        (!smallest || SignedDoubleArea(points, outline) < SignedDoubleArea(points, *smallest))) {
      smallest = &outline;
    }
  }
  return smallest;
}

Triangle CornerTriangle(const PointLoop& loop, size_t corner) {
  return {loop[(corner + loop.size() - 1) % loop.size()], loop[corner], loop[(corner + 1) % loop.size()]};
}

// The corner must turn left, and no other point of the loop may lie in the triangle or on its
// border. Points are compared by position, not index, since slit ends occur twice.
bool IsEar(const Points& points, const PointLoop& loop, const Triangle& triangle) {
  Vec2 a = points[triangle[0]];
  Vec2 b = points[triangle[1]];
  Vec2 c = points[triangle[2]];
  return Turn(a, b, c) > 0 && std::ranges::none_of(loop, [&](int index) {
           Vec2 p = points[index];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                  Turn(c, a, p) >= 0;
         });
}

/// The first ear from corner `start` on. A flat or tangled loop has none: then the corner whose removal
/// changes the least area.
size_t NextCorner(const Points& points, const PointLoop& loop, size_t start) {
  size_t flattest = 0;
  double flattestArea = std::numeric_limits<double>::max();
  for (size_t i = 0; i < loop.size(); ++i) {
    size_t corner = (start + i) % loop.size();
    Triangle triangle = CornerTriangle(loop, corner);
    if (IsEar(points, loop, triangle)) {
      return corner;
    }
    double area = std::abs(Turn(points[triangle[0]], points[triangle[1]], points[triangle[2]]));
    if (area < flattestArea) {
      flattest = corner;
      flattestArea = area;
    }
  }
  return flattest;
}

// Each pass removes one corner, so it always ends, and a loop of n corners gives n - 2 triangles.
// A convex hexagon gives 0 1 2, 2 3 4, 4 5 0 and 0 2 4.
void ClipEars(const Points& points, PointLoop loop, std::vector<Triangle>& triangles) {
  size_t corner = 0;
  while (loop.size() >= 3) {
    // Skipping a corner each time gives plump triangles in place of one thin fan.
    corner = NextCorner(points, loop, corner + 1);
    triangles.push_back(CornerTriangle(loop, corner));
    loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(corner));
  }
}

}  // namespace

// Sums signed triangles fanned out from the first point; what a concave loop covers wrongly is
// subtracted again. A counter-clockwise unit square gives 1 + 1 = 2.
float SignedDoubleArea(const Points& points, const PointLoop& loop) {
  double area = 0;
  for (size_t i = 2; i < loop.size(); ++i) {
    area += Turn(points[loop[0]], points[loop[i - 1]], points[loop[i]]);
  }
  return static_cast<float>(area);
}

std::vector<Triangle> Triangulate(const Points& points, std::vector<PointLoop> loops) {
  std::vector<PointLoop> outlines;
  std::vector<PointLoop> holes;
  for (PointLoop& loop : loops) {
    if (loop.size() >= 3) {
      (SignedDoubleArea(points, loop) >= 0 ? outlines : holes).push_back(std::move(loop));
    }
  }

  // Slits run to the right, so with the holes taken from right to left none can cross a later hole.
  auto xOf = [&](int index) { return points[index].x; };
  for (PointLoop& hole : holes) {
    std::rotate(hole.begin(), std::ranges::max_element(hole, {}, xOf), hole.end());
  }
  // Compares the first points, so the rotation above must come before it.
  std::ranges::sort(holes, std::greater{}, [&](const PointLoop& hole) { return xOf(hole.front()); });

  std::vector<Triangle> triangles;
  for (PointLoop& hole : holes) {
    if (PointLoop* around = SmallestAround(points, outlines, points[hole.front()])) {
      JoinHole(points, *around, hole);
    } else {
      // With no outline around it the loop is clipped by itself, so that its edges still get
      // triangles.
      ClipEars(points, std::move(hole), triangles);
    }
  }
  for (PointLoop& outline : outlines) {
    ClipEars(points, std::move(outline), triangles);
  }
  return triangles;
}
