#pragma once

#include <functional>
#include <vector>

#include "engine/core/maths.h"

/// Cubic curves from p1 to p2, whose handles h1 and h2 are positions rather than offsets.
class BezierUtil {
 public:
  /// Clamps `t` to 0..1.
  static Vec3 EvaluateBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, float t);
  /// At even steps of t, both ends included.
  static std::vector<Vec3> GetBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, int pointsOnBezier);
  /// Calls `drawLineAction` with each two neighbours among those points.
  static void DrawBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, int pointsOnBezier,
                         const std::function<void(Vec3, Vec3)>& drawLineAction);
};
