/*
 * Turns an ordered ring of points into a closed polygon. GetPolyShape walks the edges,
 * GetBezierHandlesList gathers the control points of one edge, and GetPointsForBezierLine samples
 * the curve through GetBezierPos. Handles repairs a point's handles in place as they are read, so
 * building an outline can change the stored points.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "geometry/shapes/shape_tool.h"

void ShapeTool::ShapePoint::Describe(Fields& fields) {
  fields.Value("position", position);
  fields.Value("pointType", pointType);
  fields.Value("handles", handles);
}

std::vector<Vec2>& ShapeTool::ShapePoint::Handles() {
  constexpr float kShortestHandle = 0.15f;
  if (handles.size() != 2) {
    handles = {{1, 1}, {-1, -1}};
  }
  // A handle that is too short is stretched along its own direction: (0.03, 0.04) has length 0.05
  // and becomes (0.09, 0.12).
  for (Vec2& handle : handles) {
    if (Length(handle) < kShortestHandle) {
      handle = Normalized(handle) * kShortestHandle;
    }
  }
  return handles;
}

Vec2 ShapeTool::ShapePoint::GetHandle(int handleIdx) {
  return pointType == PointType::Corner ? Vec2(0) : Handles().at(handleIdx);
}

void ShapeTool::InsertPoint(int u, Vec2 position) {
  // In a ring the end is also the gap before the first point, so index 0 appends, as does an index
  // past the last point.
  points.insert(u > 0 && u < Count(points) ? points.begin() + u : points.end(), ShapePoint{position});
}

std::vector<Vec2> ShapeTool::GetPolyShape(int resolution) {
  std::vector<Vec2> loop;
  for (int i = 0; i < Count(points); ++i) {
    const std::vector<Vec2> controls = GetBezierHandlesList(i, (i + 1) % Count(points));
    const std::vector<Vec2> edge =
        controls.size() > 2 ? GetPointsForBezierLine(controls, std::max(resolution, 2)) : controls;
    // The last sample is dropped because the next edge starts with the same position. Four corners
    // thus give four vertices, one from each two-point edge.
    loop.insert(loop.end(), edge.begin(), edge.end() - 1);
  }
  return loop;
}

// Two corners give 2 controls, a straight line; one curved end gives 3, and two give 4.
std::vector<Vec2> ShapeTool::GetBezierHandlesList(int i, int u) {
  ShapePoint& from = points.at(i);
  ShapePoint& to = points.at(u);
  std::vector<Vec2> controls{from.position};
  if (from.pointType != PointType::Corner) {
    controls.push_back(from.position + from.GetHandle(0) * bezierHandleStrength);
  }
  if (to.pointType != PointType::Corner) {
    controls.push_back(to.position + to.GetHandle(1) * bezierHandleStrength);
  }
  controls.push_back(to.position);
  return controls;
}

std::vector<Vec2> ShapeTool::GetPointsForBezierLine(const std::vector<Vec2>& p, int resolution) {
  std::vector<Vec2> samples;
  for (int i = 0; i < resolution; ++i) {
    samples.push_back(GetBezierPos(&p, InverseLerp(0, resolution - 1, i)));
  }
  return samples;
}

Vec2 ShapeTool::GetBezierPos(const std::vector<Vec2>* p, float t) {
  if (!p || p->size() < 2) {
    LogError(p ? "Invalid point count! : " + ToText(p->size()) : "List is nulll??");
    return Vec2(0);
  }
  std::vector<Vec2> blends = *p;
  while (blends.size() > 1) {
    // Each round works in place, since blends[i + 1] is still unblended when it is read. At t =
    // 0.5 the values 0, 10, 20 become 5, 15 and then 10.
    for (size_t i = 0; i + 1 < blends.size(); ++i) {
      blends[i] = Lerp(blends[i], blends[i + 1], t);
    }
    blends.pop_back();
  }
  return blends.front();
}
