#pragma once

#include <array>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/maths.h"

class Fields;

/// A control point of a road, with the samples of the segment that leads on to the next. Distances that are
/// given to its queries count from the start of that segment.
class ShapePoint {
 public:
  enum class PointType { LinearBezier, MirrorBezier };

  /// One sample.
  struct PathPoint {
    Vec3 point;
    Quat rotation;
    Vec3 normal;
    float distance = 0;
    float normalizedTime = 0;
    /// The sum of the changes of pitch since the road began, in degrees.
    float angle = 0;
  };

  void Describe(Fields& fields);

  /// The lengths of the handle that points back and the one that points on.
  std::vector<float>& handleDistances();
  /// The same two as offsets.
  std::array<Vec3, 2> handles();
  /// Keeps both lengths between 0.5 and 1000.
  void NormalizeHandles();
  /// To be called when the handle at index `main` has been edited.
  void HandleValidate(int main);

  /// Samples the segment at even steps of arc length, which it estimates from `iterations` points. The last
  /// control point has no `nextPoint`. Gives the running pitch angle at the end.
  float SetPathPoints(ShapePoint* nextPoint, float currentDistance, float currentAngle, int iterations = 20);

  float shapeTotalDistance() const { return pathPoints.empty() ? 0 : pathPoints.back().distance; }
  Vec3 GetPointAtDistance(float d) const { return SampleAt(d).point; }
  Quat GetRotationAtDistance(float d) const { return SampleAt(d).rotation; }
  float GetAngleAtDistance(float d) const { return SampleAt(d).angle; }
  Vec3 GetNormalAtDistance(float d) const { return SampleAt(d).normal; }
  Vec3 GetTangentFromDistance(float d) const { return SampleAt(d).rotation * kForward; }
  Vec3 GetPointFromNormalizedTime(float t) const;
  Vec3 GetNormalFromNormalizedTime(float t) const;
  /// A blend of the two samples around `d`, whose normal is the up of its rotation.
  PathPoint SampleAt(float d) const;

  // Authored.
  Vec3 position;
  PointType pointType = PointType::LinearBezier;
  float rotation = 0;
  /// Its forward is the road's direction, and its up the road's.
  Quat rot;
  /// Whole turns of roll over the segment.
  int twists = 0;
  /// The segment has no surface.
  bool isGap = false;

  // Written by a rebuild.
  float startingAngle = 0;
  std::vector<PathPoint> pathPoints;
  /// From the start of the road.
  float distance = 0;
  float normalizedTime = 0;
  std::vector<Vec3> rawPathPoints;
  std::vector<Vec3> rawPathNormals;
  std::vector<Quat> rawPathRotations;
  /// From the share of the arc length to the curve's own parameter.
  Curve reparameterizationCurve;

 private:
  void MirrorHandleValidate(int main);
  void LinearHandleValidate();
  /// Lengthens an offset to the shortest that a handle may be.
  static Vec3 NormalizeHandle(Vec3 p);

  Vec3 PointOnCurve(ShapePoint& next, float t);
  /// Fills `reparameterizationCurve`, and gives the segment's length.
  float MeasureSegment(ShapePoint& next, int iterations);
  void AddSample(ShapePoint& next, float share);
  void CopyRawSamples();

  std::vector<float> _handleDistances;
};
