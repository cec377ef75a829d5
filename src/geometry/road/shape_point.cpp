/*
 * Turns a control point and its successor into samples spaced evenly by arc length, and answers
 * queries by distance from them. SetPathPoints first measures the curve, which fills the table
 * from share of length to curve parameter, then appends samples one at a time, each built on the
 * one before, and lastly copies them into the raw arrays. The queries read what the last rebuild
 * left, so a change to a point or its handles shows only after another rebuild.
 */
#include "geometry/road/shape_point.h"

#include "engine/assets/fields.h"
#include "geometry/road/line_tool.h"
#include "level/content/curve_manager.h"

namespace {

constexpr float kShortestHandle = 0.5f;
constexpr float kLongestHandle = 1000;
/// At or past the end of a segment shorter than this, a query answers its first sample.
constexpr float kShortSegment = 0.5f;

}  // namespace

void ShapePoint::Describe(Fields& fields) {
  fields.Value("position", position);
  fields.Value("pointType", pointType);
  fields.Value("rotation", rotation);
  fields.Value("rot", rot);
  fields.Value("twists", twists);
  fields.Value("isGap", isGap);
  fields.Value("_handleDistances", _handleDistances);
}

std::vector<float>& ShapePoint::handleDistances() {
  // A list of any other size is replaced, so callers may index 0 and 1 without a check.
  if (_handleDistances.size() != 2) {
    _handleDistances = {1, 1};
  }
  return _handleDistances;
}

std::array<Vec3, 2> ShapePoint::handles() {
  const Vec3 forward = rot * kForward;
  // Both offsets lie on one line through the point, so the curve keeps its direction there. With
  // lengths {2, 3} they are 2 units back and 3 units on.
  return {-forward * handleDistances()[0], forward * handleDistances()[1]};
}

void ShapePoint::NormalizeHandles() {
  for (float& length : handleDistances()) {
    length = Clamp(length, kShortestHandle, kLongestHandle);
  }
}

void ShapePoint::HandleValidate(int main) {
  if (pointType == PointType::MirrorBezier) {
    MirrorHandleValidate(main);
  } else {
    LinearHandleValidate();
  }
}

void ShapePoint::MirrorHandleValidate(int main) {
  // Read before the list is overwritten. With {2, 7} and `main` 1 both become 7; an index other
  // than 0 or 1 makes `at` throw.
  const float length = handleDistances().at(main);
  _handleDistances = {length, length};
  NormalizeHandles();
}

void ShapePoint::LinearHandleValidate() {
  NormalizeHandles();
}

Vec3 ShapePoint::NormalizeHandle(Vec3 p) {
  if (Length(p) >= kShortestHandle) {
    return p;
  }
  // A zero offset has no direction to keep, so the diagonal stands in for it.
  return Normalized(p == Vec3(0) ? Vec3(1) : p) * kShortestHandle;
}

float ShapePoint::SetPathPoints(ShapePoint* nextPoint, float currentDistance, float currentAngle,
                                int iterations) {
  // Stored before the early return, since a point without samples answers angle queries with it.
  startingAngle = currentAngle;
  distance = currentDistance;
  pathPoints.clear();
  rawPathPoints.clear();
  if (!nextPoint) {
    return currentAngle;
  }
  const float length = MeasureSegment(*nextPoint, iterations);
  // At least two, so that both ends are sampled and the division by `count` - 1 is never by zero.
  const int count = std::max(2, RoundToInt(length * LineTool::partsPrUnit));
  pathPoints.push_back({.point = position, .rotation = Normalized(rot), .angle = currentAngle});
  for (int k = 1; k < count; ++k) {
    AddSample(*nextPoint, static_cast<float>(k) / (count - 1));
  }
  CopyRawSamples();
  return pathPoints.back().angle;
}

Vec3 ShapePoint::PointOnCurve(ShapePoint& next, float t) {
  return LineTool::GetBezierPoint(position, handles()[1], next.position, next.handles()[0], t);
}

float ShapePoint::MeasureSegment(ShapePoint& next, int iterations) {
  // 20 points make 19 chords; one chord is the least, which keeps `parameter` from dividing by
  // zero.
  const int steps = std::max(iterations - 1, 1);
  const auto parameter = [steps](int step) { return static_cast<float>(step) / steps; };
  std::vector<float> lengths{0};
  for (int i = 1; i <= steps; ++i) {
    lengths.push_back(lengths.back() +
                      Distance(PointOnCurve(next, parameter(i - 1)), PointOnCurve(next, parameter(i))));
  }
  const float total = lengths.back();
  reparameterizationCurve = Curve();
  for (int i = 0; i <= steps; ++i) {
    // Lengths of 0, 1 and 4 give the keys (0, 0), (0.25, 0.5) and (1, 1): half the parameter
    // covers just a quarter of the way. Where all points coincide, each key sits at 0.
    reparameterizationCurve.AddKey(total > 0 ? lengths[i] / total : 0, parameter(i));
  }
  for (size_t key = 0; key < reparameterizationCurve.Keys().size(); ++key) {
    reparameterizationCurve.SmoothTangents(static_cast<int>(key), 1);
  }
  return total;
}

void ShapePoint::AddSample(ShapePoint& next, float share) {
  const float t = reparameterizationCurve.Evaluate(share);
  // This reference may dangle after the push_back at the end, so whatever needs it has to come
  // before.
  PathPoint& previous = pathPoints.back();
  PathPoint sample{.point = PointOnCurve(next, t), .normalizedTime = share};
  sample.distance = previous.distance + Distance(previous.point, sample.point);

  // The step from the previous sample to this one settles the normal of both.
  const Vec3 direction = Normalized(sample.point - previous.point);
  const Vec3 up = Normalized(ProjectOnPlane(Lerp(rot, next.rot, share) * kUp, direction));
  const float twist = CurveManager::GetCurve("EaseInOut").Evaluate(t) * twists * 360;
  // Replaces the normal that the previous step gave, so a sample ends up with that of the step
  // leaving it, and the last one with that of the step arriving. Rotations are not revised in this
  // way.
  previous.normal = AngleAxis(twist, direction) * up;
  sample.normal = previous.normal;
  sample.rotation = LookRotation(direction, sample.normal);
  // Summed from step to step rather than measured from the start, so a full loop counts as 360
  // degrees and does not fall back to 0.
  sample.angle = previous.angle + SignedAngle(previous.rotation * kForward, sample.rotation * kForward,
                                              previous.rotation * kRight);
  pathPoints.push_back(sample);
}

// Runs after the last AddSample, as each call still changes the normal of the sample before it.
void ShapePoint::CopyRawSamples() {
  rawPathNormals.clear();
  rawPathRotations.clear();
  for (const PathPoint& sample : pathPoints) {
    rawPathPoints.push_back(sample.point);
    rawPathNormals.push_back(sample.normal);
    rawPathRotations.push_back(sample.rotation);
  }
}

ShapePoint::PathPoint ShapePoint::SampleAt(float d) const {
  PathPoint sample{.angle = startingAngle};
  if (!pathPoints.empty()) {
    // With samples at 0, 1 and 2, a `d` of 1.5 finds the one at 2 and blends halfway from the one
    // at 1. The strict comparison passes over samples at the same distance, so for a `d` from 0 up
    // the two blended here lie apart.
    const auto after = std::find_if(pathPoints.begin() + 1, pathPoints.end(),
                                    [d](const PathPoint& other) { return d < other.distance; });
    if (after == pathPoints.end()) {
      sample = d < kShortSegment ? pathPoints.front() : pathPoints.back();
    } else {
      // The distance and normalizedTime of this earlier sample are kept as they are; point,
      // rotation and angle are blended.
      sample = *(after - 1);
      const float share = InverseLerp(sample.distance, after->distance, d);
      sample.point = Lerp(sample.point, after->point, share);
      sample.rotation = Lerp(sample.rotation, after->rotation, share);
      sample.angle = Lerp(sample.angle, after->angle, share);
    }
  }
  sample.normal = sample.rotation * kUp;
  return sample;
}

Vec3 ShapePoint::GetPointFromNormalizedTime(float t) const {
  return GetPointAtDistance(t * shapeTotalDistance());
}

Vec3 ShapePoint::GetNormalFromNormalizedTime(float t) const {
  return pathPoints.empty() ? Vec3(0) : GetNormalAtDistance(t * shapeTotalDistance());
}
