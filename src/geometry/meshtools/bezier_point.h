#pragma once

#include <vector>

#include "engine/core/maths.h"

class Fields;

/// A control point of a 3D curve. Each handle is kept as a rotation and a length, and read or written as an
/// offset from `position`.
struct BezierPoint {
  enum class BezierHandleType {
    /// The handles are opposite and equally long.
    Mirror,
    /// They are opposite.
    Linear,
    /// They have nothing to do with each other.
    Broken,
  };

  void Describe(Fields& fields);

  Vec3 handleIn() const;
  void SetHandleIn(Vec3 value);
  Vec3 handleOut() const;
  void SetHandleOut(Vec3 value);

  /// A polyline through the points, with `resolution` samples to a segment; shared ends come once.
  static std::vector<Vec3> GetCurve(const std::vector<BezierPoint>& points, bool loop, int resolution = 10);

  BezierHandleType handleType = BezierHandleType::Mirror;
  Vec3 position;
  // A new point's rotations are the identity: the all-zero quaternion is no rotation, and a handle written
  // through it would keep no up.
  Quat rotationIn;
  float distanceIn = 0;
  Quat rotationOut;
  float distanceOut = 0;
};
