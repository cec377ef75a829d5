/*
 * Answers where a road is, how it is turned and whether it has a gap, from samples made by an
 * earlier rebuild. A distance from the road's start is first matched to a segment, then made
 * relative to that segment's start, and the control point there looks up the sample. A segment
 * belongs to the point that begins it, so n points have n - 1 segments.
 */
#include "engine/core/lists.h"
#include "geometry/road/line_tool.h"

namespace {

float ShareOf(float part, float whole) {
  // A road or segment without length answers 0 rather than dividing by zero.
  return whole > 0 ? part / whole : 0;
}

}  // namespace

bool LineTool::IsSampled() const {
  // Segments are sampled in order, so samples in the last one show that the pass got that far.
  // SampleAt relies on this when it takes the last sample.
  return shapePoints.size() >= 2 && !shapePoints[shapePoints.size() - 2].pathPoints.empty();
}

const ShapePoint* LineTool::SegmentAt(float d) const {
  for (size_t i = 1; i < shapePoints.size(); ++i) {
    // A control point counts to the segment before it. With points at 0, 10 and 25, a distance of
    // 10 gives the first segment, 12 the second and 30 null; a negative one gives the first.
    if (d <= shapePoints[i].distance) {
      return &shapePoints[i - 1];
    }
  }
  return nullptr;
}

const ShapePoint& LineTool::Segment(int shapePointIdx) const {
  static const ShapePoint kUnsampled;
  return shapePoints.size() < 2 ? kUnsampled
                                : shapePoints[ClampInt(shapePointIdx, 0, Count(shapePoints) - 2)];
}

ShapePoint::PathPoint LineTool::SampleAt(float d) const {
  if (!IsSampled()) {
    return {};
  }
  if (const ShapePoint* segment = SegmentAt(d)) {
    return segment->SampleAt(d - segment->distance);
  }
  // The index is clamped to the last segment, whose final sample is the road's end.
  return Segment(Count(shapePoints)).pathPoints.back();
}

float LineTool::GetTotalStartingDistance() const {
  // Each road counts once, even if they lead to each other in a ring.
  std::vector<const LineTool*> counted;
  float total = 0;
  // Follows start parents only: a road that begins at 5 on one that begins at 20 gives 25.
  for (const LineTool* road = this; road && !Contains(counted, road);
       road = road->startParentLineTool.Pointer()) {
    counted.push_back(road);
    total += road->startingDistance;
  }
  return total;
}

Vec3 LineTool::GetTangentFromDistance(float d) const {
  // Turning kForward by an unsampled road's rotation need not give zero, hence the check.
  return IsSampled() ? GetRotationAtDistance(d) * kForward : Vec3(0);
}

bool LineTool::IsOverGap(float d) const {
  const ShapePoint* segment = SegmentAt(d);
  // Past the end there is no segment, and so no gap.
  return segment && segment->isGap;
}

float LineTool::GetNextDistanceNotInGap(float distance, float offset) const {
  for (size_t i = 1; i < shapePoints.size(); ++i) {
    const float candidate = shapePoints[i].distance + offset;
    // With points at 0, 10, 25 and 40, a gap from 10 to 25, distance 8 and offset 2, the candidate
    // 12 is rejected and 27 is returned.
    if (distance <= shapePoints[i].distance && !IsOverGap(candidate)) {
      return candidate;
    }
  }
  return totalShapeDistance();
}

int LineTool::GetShapePointIdxAtDistance(float dist) const {
  int index = 0;
  // Unlike SegmentAt, this counts a control point to the segment it begins: with points at 0, 10
  // and 25, 10 gives index 1. The index stops at the last segment.
  while (index + 2 < Count(shapePoints) && dist >= shapePoints[index + 1].distance) {
    ++index;
  }
  return index;
}

float LineTool::GetNormalizedTime(float distance) const {
  return ShareOf(distance, totalShapeDistance());
}

Vec3 LineTool::GetPointAtDistance(int shapePointIdx, float distance) const {
  const ShapePoint& segment = Segment(shapePointIdx);
  return segment.GetPointAtDistance(distance - segment.distance);
}

Vec3 LineTool::GetNormalAtDistance(int shapePointIdx, float distance) const {
  const ShapePoint& segment = Segment(shapePointIdx);
  return segment.GetNormalAtDistance(distance - segment.distance);
}

Vec3 LineTool::GetPointAtNormalizedDistance(int shapePointIdx, float normalizedDist) const {
  return Segment(shapePointIdx).GetPointFromNormalizedTime(normalizedDist);
}

Vec3 LineTool::GetNormalAtNormalizedDistance(int shapePointIdx, float normalizedDist) const {
  return Segment(shapePointIdx).GetNormalFromNormalizedTime(normalizedDist);
}

float LineTool::GetNormalizedTime(int shapePointIdx, float distance) const {
  // An index outside the list throws here, whereas Segment clamps it.
  const ShapePoint& segment = shapePoints.at(shapePointIdx);
  return ShareOf(distance - segment.distance, segment.shapeTotalDistance());
}

Vec3 LineTool::LimitPointOnAxis(Vec3 p) const {
  return {lineMode == LineMode::_2DYZ ? 0 : p.x, lineMode == LineMode::_2DXZ ? 0 : p.y,
          lineMode == LineMode::_2DXY ? 0 : p.z};
}
