#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "geometry/meshtools/vector2z.h"

/// A triangle of the ground plane.
struct EarClipTriangle {
  EarClipTriangle(Vector2z a, Vector2z b, Vector2z c);

  Vector2z a;
  Vector2z b;
  Vector2z c;
  /// Its y is the plane's z.
  Rect bounds;
};

/// Cuts a simple outline in the ground plane into triangles, one corner at a time.
class EarClipper {
 public:
  /// The outline must run counter-clockwise, seen from above; the triangles then face up. Gives three
  /// indices for each.
  static std::vector<int> Triangulate(const std::vector<Vector2z>& points);

 private:
  /// Positive when the three points turn counter-clockwise.
  static float Sign(Vector2z p1, Vector2z p2, Vector2z p3);
  static int Sign(float n);
  /// Edges count as inside.
  static bool IntersectsTriangle(Vector2z a, Vector2z b, Vector2z c, Vector2z p);
  /// Edges count as outside.
  static bool IntersectsTriangle2(Vector2z a, Vector2z b, Vector2z c, Vector2z p);

  /// False when no corner is an ear.
  static bool ClipFirstEar(const std::vector<Vector2z>& points, std::vector<int>& remaining,
                           std::vector<int>& triangles);
};
