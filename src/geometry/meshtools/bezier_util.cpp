#include "geometry/meshtools/bezier_util.h"

#include "engine/core/event.h"

Vec3 BezierUtil::EvaluateBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, float t) {
  const Vec3 middle = Lerp(h1, h2, t);
  return Lerp(Lerp(Lerp(p1, h1, t), middle, t), Lerp(middle, Lerp(h2, p2, t), t), t);
}

std::vector<Vec3> BezierUtil::GetBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, int pointsOnBezier) {
  const float steps = static_cast<float>(std::max(pointsOnBezier - 1, 1));
  std::vector<Vec3> points;
  for (int i = 0; i < pointsOnBezier; ++i) {
    points.push_back(EvaluateBezier(p1, p2, h1, h2, i / steps));
  }
  return points;
}

void BezierUtil::DrawBezier(Vec3 p1, Vec3 p2, Vec3 h1, Vec3 h2, int pointsOnBezier,
                            const std::function<void(Vec3, Vec3)>& drawLineAction) {
  const std::vector<Vec3> points = GetBezier(p1, p2, h1, h2, pointsOnBezier);
  // From each point to the next, so that the lines trace the curve rather than fan out from its start.
  for (size_t i = 1; i < points.size(); ++i) {
    CallIfSet(drawLineAction, points[i - 1], points[i]);
  }
}
