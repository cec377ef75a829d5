/*
 * Triangulates a ground-plane outline by ear clipping. Triangulate keeps a list of the indices
 * still in the outline, and ClipFirstEar cuts one corner off it per call and appends that
 * triangle, using the two Sign functions for its turn and side tests. The points are never
 * changed, only indexed.
 */
#include "geometry/meshtools/ear_clipper.h"

#include <algorithm>
#include <numeric>

EarClipTriangle::EarClipTriangle(Vector2z a, Vector2z b, Vector2z c)
    : a(a),
      b(b),
      c(c),
      bounds(Rect::FromCorners({std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z})},
                               {std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})})) {}

std::vector<int> EarClipper::Triangulate(const std::vector<Vector2z>& points) {
  std::vector<int> triangles;
  if (points.size() < 3) {
    return triangles;
  }
  std::vector<int> remaining(points.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  bool foundEar = true;
  // While every pass finds an ear, n points give n - 2 triangles. A pass that clips nothing leaves
  // the list as it was, so the loop must stop there or it would never end.
  while (foundEar && remaining.size() > 3) {
    foundEar = ClipFirstEar(points, remaining, triangles);
  }
  triangles.insert(triangles.end(), remaining.begin(), remaining.begin() + 3);
  // Clipping emits counter-clockwise triples, and reversing the whole list turns each one
  // clockwise, which faces up. A square 0, 1, 2, 3 gives 0 1 2, 0 2 3 and so becomes 3 2 0, 2 1 0.
  std::ranges::reverse(triangles);
  return triangles;
}

bool EarClipper::ClipFirstEar(const std::vector<Vector2z>& points, std::vector<int>& remaining,
                              std::vector<int>& triangles) {
  const size_t count = remaining.size();
  for (size_t k = 0; k < count; ++k) {
    const int a = remaining[k];
    const int b = remaining[(k + 1) % count];
    const int c = remaining[(k + 2) % count];
    const auto isInside = [&](int other) {
      return other != a && other != b && other != c &&
             IntersectsTriangle2(points[a], points[b], points[c], points[other]);
    };
    // A straight corner passes the turn test too, as its Sign is 0.
    if (Sign(points[a], points[b], points[c]) >= 0 && std::ranges::none_of(remaining, isInside)) {
      triangles.insert(triangles.end(), {a, b, c});
      // The indices are unique, so this removes one entry. `count` is stale from here on, hence
      // the immediate return.
      std::erase(remaining, b);
      return true;
    }
  }
  return false;
}

float EarClipper::Sign(Vector2z p1, Vector2z p2, Vector2z p3) {
  return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

int EarClipper::Sign(float n) {
  return (n > 0) - (n < 0);
}

bool EarClipper::IntersectsTriangle(Vector2z a, Vector2z b, Vector2z c, Vector2z p) {
  const bool isRightOfFirstEdge = Sign(p, a, b) < 0;
  return isRightOfFirstEdge == (Sign(p, b, c) < 0) && isRightOfFirstEdge == (Sign(p, c, a) < 0);
}

bool EarClipper::IntersectsTriangle2(Vector2z a, Vector2z b, Vector2z c, Vector2z p) {
  const int side = Sign(Sign(a, b, p));
  return side == Sign(Sign(b, c, p)) && side == Sign(Sign(c, a, p));
}
