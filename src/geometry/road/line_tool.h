#pragma once

#include <optional>
#include <vector>

#include "foundation/common/custom_behaviour.h"
#include "geometry/road/shape_point.h"

/// A road: control points joined by cubic curves, and sampled about once a unit. It may start or end on
/// another road. It is rebuilt when it is created, and has its surface and its collider swept along it.
///
/// Positions are in its object's own space. Queries of a road that has no samples answer zero.
class LineTool : public CustomBehaviour {
 public:
  /// The plane that the three conversions flatten their results into.
  enum class LineMode { _3D, _2DXY, _2DXZ, _2DYZ };

  void Describe(Fields& fields) override;
  /// Rebuilds it, and then every active road below it.
  void OnValueChanged() override;
  /// Its samples, their normals and its links to other roads, as guide lines.
  void DrawGuides();

  /// The handles are offsets, and reach twice their length.
  static Vec3 GetBezierPoint(Vec3 p1, Vec3 h1, Vec3 p2, Vec3 h2, float t);

  float totalShapeDistance() const { return shapePoints.empty() ? 0 : shapePoints.back().distance; }
  Ref<LineTool> StartParentLineTool() const { return startParentLineTool; }
  Ref<LineTool> EndParentLineTool() const { return endParentLineTool; }
  bool IsMainRoad() const { return isMainRoad; }
  void SetIsMainRoad(bool value) { isMainRoad = value; }
  float StartPoint() const { return startPoint; }
  float StartPointNormalized() const { return GetNormalizedTime(startPoint); }
  /// How far along all the roads that lead to it this one begins.
  float GetTotalStartingDistance() const;

  // By the distance from the road's start. Beyond an end, that end answers.
  Vec3 GetPointAtDistance(float d) const { return SampleAt(d).point; }
  Vec3 GetNormalAtDistance(float d) const { return SampleAt(d).normal; }
  Quat GetRotationAtDistance(float d) const { return SampleAt(d).rotation; }
  float GetAngleAtDistance(float d) const { return SampleAt(d).angle; }
  Vec3 GetTangentFromDistance(float d) const;
  bool IsOverGap(float d) const;
  /// The first place, `offset` past a control point that is not behind `distance`, where there is road.
  float GetNextDistanceNotInGap(float distance, float offset) const;
  int GetShapePointIdxAtDistance(float dist) const;
  float GetNormalizedTime(float distance) const;

  // By the share of the road's length.
  Vec3 GetPointAtNormalizedDistance(float nd) const { return GetPointAtDistance(nd * totalShapeDistance()); }
  Vec3 GetNormalAtNormalizedDistance(float nd) const {
    return GetNormalAtDistance(nd * totalShapeDistance());
  }
  bool IsOverGapNormalized(float nd) const { return IsOverGap(nd * totalShapeDistance()); }

  // Within one segment: by the distance from the road's start, or by the share of the segment's length.
  Vec3 GetPointAtDistance(int shapePointIdx, float distance) const;
  Vec3 GetNormalAtDistance(int shapePointIdx, float distance) const;
  Vec3 GetPointAtNormalizedDistance(int shapePointIdx, float normalizedDist) const;
  Vec3 GetNormalAtNormalizedDistance(int shapePointIdx, float normalizedDist) const;
  float GetNormalizedTime(int shapePointIdx, float distance) const;

  Vec3 TransformPoint(Vec3 p) const { return LimitPointOnAxis(Owner()->TransformPoint(p)); }
  Vec3 TransformDirection(Vec3 p) const { return LimitPointOnAxis(Owner()->TransformDirection(p)); }
  Vec3 InverseTransformPoint(Vec3 p) const { return LimitPointOnAxis(Owner()->InverseTransformPoint(p)); }

  /// Samples to a unit of length, for all roads.
  static inline float partsPrUnit = 1;

  LineMode lineMode = LineMode::_3D;
  /// Where on the start parent, and how far above it, the first point lies.
  float startingDistance = 0;
  float startingHeight = 0;
  /// The same for the end parent and the last point.
  float endingDistance = 0;
  float endingHeight = 0;
  float speedMultiplier = 1;
  std::vector<ShapePoint> shapePoints;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void Rebuild();
  void PlaceStartMarker();
  static void Attach(ShapePoint& point, Ref<LineTool> parent, float& distance, float height);
  void SampleSegments();

  bool IsSampled() const;
  /// The control point whose segment holds `d`; null past the end.
  const ShapePoint* SegmentAt(float d) const;
  /// Clamps the index.
  const ShapePoint& Segment(int shapePointIdx) const;
  ShapePoint::PathPoint SampleAt(float d) const;
  Vec3 LimitPointOnAxis(Vec3 p) const;

  Ref<LineTool> startParentLineTool;
  Ref<LineTool> endParentLineTool;
  /// The distance of the "StartPoint" marker.
  float startPoint = 0;
  bool isMainRoad = false;
  bool isRebuilding = false;
};
