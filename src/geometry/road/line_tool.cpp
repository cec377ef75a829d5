// How a road is built and drawn. Its queries are in line_tool_queries.cpp.

#include "geometry/road/line_tool.h"

#include "engine/assets/content.h"
#include "engine/platform/application.h"
#include "engine/render/guide_lines.h"
#include "geometry/meshtools/bezier_util.h"
#include "geometry/meshtools/draw_arrow.h"
#include "geometry/road/collider_mesh_maker.h"
#include "geometry/road/road_mesh_maker.h"

namespace {

constexpr const char* kMarkerName = "StartPoint";
// A handle of length 1 puts the curve's control point 2 units from its anchor.
constexpr float kHandleStrength = 2;

/// The way from one point to another, one unit short.
Vec3 ArrowBetween(Vec3 from, Vec3 to) {
  // For points 5 apart the result is 4 long, which leaves a gap of one unit in the drawing.
  return Normalized(to - from) * (Distance(from, to) - 1);
}

}  // namespace

void LineTool::Describe(Fields& fields) {
  fields.Value("startParentLineTool", startParentLineTool);
  fields.Value("endParentLineTool", endParentLineTool);
  fields.Value("lineMode", lineMode);
  fields.Value("startPoint", startPoint);
  fields.Value("startingDistance", startingDistance);
  fields.Value("startingHeight", startingHeight);
  fields.Value("endingDistance", endingDistance);
  fields.Value("endingHeight", endingHeight);
  fields.Value("speedMultiplier", speedMultiplier);
  fields.Value("shapePoints", shapePoints);
  fields.Value("isMainRoad", isMainRoad);
}

Vec3 LineTool::GetBezierPoint(Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2, float t) {
  // EvaluateBezier takes both end points first and then both control points. `h2` is an offset
  // from `p2`, not from `p1`.
  return BezierUtil::EvaluateBezier(p1, p2, p1 + h1 * kHandleStrength, p2 + h2 * kHandleStrength, t);
}

void LineTool::OnCreate() {
  // Content holds only the authored points, not their samples, so each road samples itself when it is made.
  OnValueChanged();
}

void LineTool::OnEnable() {
  if (const Ref<SceneObject> marker = Owner()->FindChild(kMarkerName)) {
    marker->SetActive(false);
  }
}

void LineTool::OnValueChanged() {
  // Its own samples must be new before the roads below are rebuilt, as they may be attached to it.
  Rebuild();
  for (const Ref<LineTool>& road : Owner()->GetAllInChildren<LineTool>()) {
    // Not another road on its own object: each would rebuild the other without end.
    if (road->Owner() != Owner()) {
      road->OnValueChanged();
    }
  }
}

void LineTool::Rebuild() {
  // Two roads may each end on the other.
  if (std::exchange(isRebuilding, true)) {
    return;
  }
  if (!Application::IsPlaying()) {
    PlaceStartMarker();
  }
  speedMultiplier = std::max(1.0f, speedMultiplier);
  // One curve needs two points, and the calls to front() and back() below need a list that isn't
  // empty.
  if (shapePoints.size() < 2) {
    shapePoints.resize(2);
  }
  // Attaching moves the end points, so it has to precede the sampling.
  Attach(shapePoints.front(), startParentLineTool, startingDistance, startingHeight);
  Attach(shapePoints.back(), endParentLineTool, endingDistance, endingHeight);
  SampleSegments();
  isRebuilding = false;
  // Both sweeps read the finished samples, so they come last. GetOrAdd lets a bare road gain its
  // makers on the first rebuild.
  Owner()->GetOrAdd<RoadMeshMaker>()->SetMesh();
  Owner()->GetOrAdd<ColliderMeshMaker>()->SetMesh();
}

void LineTool::PlaceStartMarker() {
  Ref<SceneObject> marker = Owner()->FindChild(kMarkerName);
  if (!marker) {
    marker = Instantiate(Content::Template("Geometry/StartPoint"), Owner());
    // The next rebuild finds the marker by this name; without it, each would make another.
    marker->SetName(kMarkerName);
  }
  marker->SetPosition(GetPointAtDistance(startPoint));
}

void LineTool::Attach(ShapePoint& point, Ref<LineTool> parent, float& distance, float height) {
  if (!parent) {
    return;
  }
  // The parent may come later in the scene.
  if (!parent->IsSampled()) {
    parent->Rebuild();
  }
  // `distance` refers to the road's own field, so the clamped value sticks: 55 on a parent 40 long
  // becomes 40.
  distance = Clamp(distance, 0, parent->totalShapeDistance());
  point.rot = parent->GetRotationAtDistance(distance);
  // The height goes along the parent's up direction at that place, so on a banked parent it leans
  // with the surface.
  point.position = parent->GetPointAtDistance(distance) + point.rot * kUp * height;
}

void LineTool::SampleSegments() {
  // All handles come first, because a segment's curve also depends on the point at its far end.
  for (ShapePoint& point : shapePoints) {
    point.NormalizeHandles();
  }
  float total = 0;
  float angle = 0;
  // Each segment is told the length and the angle reached so far, which keeps both continuous
  // across control points. Segments 10 and 30 long are passed 0 and 10, and the last point, which
  // has no next, gets 40.
  for (size_t i = 0; i < shapePoints.size(); ++i) {
    ShapePoint* next = i + 1 < shapePoints.size() ? &shapePoints[i + 1] : nullptr;
    angle = shapePoints[i].SetPathPoints(next, total, angle);
    total += shapePoints[i].shapeTotalDistance();
  }
  // This needs a second pass: the share divides by the whole length, which is known only once the
  // last point has been handled.
  for (ShapePoint& point : shapePoints) {
    point.normalizedTime = GetNormalizedTime(point.distance);
  }
}

void LineTool::DrawGuides() {
  constexpr float kArrowHeadLength = 2;
  if (!IsSampled()) {
    return;
  }
  for (const ShapePoint& point : shapePoints) {
    for (size_t i = 1; i < point.rawPathPoints.size(); ++i) {
      const Vec3 from = TransformPoint(point.rawPathPoints[i - 1]);
      const Vec3 to = TransformPoint(point.rawPathPoints[i]);
      GuideLines::Line(from, to, kWhite);
      // Normal i - 1 belongs to the piece between samples i - 1 and i, so it is drawn from the
      // middle of that piece.
      GuideLines::Ray((from + to) / 2.0f, TransformDirection(point.rawPathNormals[i - 1]), kWhite);
    }
    GuideLines::Sphere(TransformPoint(point.position), 0.5f, kWhite);
  }
  if (const Ref<LineTool> parent = startParentLineTool) {
    const Vec3 fork = parent->TransformPoint(parent->GetPointAtDistance(startingDistance));
    const Vec3 arrow = ArrowBetween(fork, TransformPoint(shapePoints.front().position));
    DrawArrow::ForGizmo(fork, arrow, Color{0, 1, 0}, kArrowHeadLength);
  }
  if (const Ref<LineTool> parent = endParentLineTool) {
    const Vec3 join = parent->TransformPoint(parent->GetPointAtDistance(endingDistance));
    const Vec3 arrow = ArrowBetween(TransformPoint(shapePoints.back().position), join);
    // The arrow is shifted to end exactly at the join, and the spare unit falls at the road's end.
    // With the end at 0 and the join at 10, it runs from 1 to 10.
    DrawArrow::ForGizmo(join - arrow, arrow, Color{1, 0, 0}, kArrowHeadLength);
  }
}
