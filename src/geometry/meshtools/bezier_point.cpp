/*
 * Holds the handles of a curve's control points and samples the curve through them. Mirror and
 * Linear points aim both handles by rotationIn, and Mirror points also share distanceIn, so
 * writing one handle moves the other. GetCurve turns the handle offsets into positions for
 * BezierUtil and joins the segments.
 */
#include "geometry/meshtools/bezier_point.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "geometry/meshtools/bezier_util.h"

namespace {

void Aim(Quat& rotation, Vec3 direction) {
  // The old up direction is passed along, so that aiming a handle does not reset its roll.
  rotation = LookRotation(direction, rotation * kUp);
}

}  // namespace

void BezierPoint::Describe(Fields& fields) {
  fields.Value("handleType", handleType);
  fields.Value("position", position);
  fields.Value("rotationIn", rotationIn);
  fields.Value("distanceIn", distanceIn);
  fields.Value("rotationOut", rotationOut);
  fields.Value("distanceOut", distanceOut);
}

Vec3 BezierPoint::handleIn() const {
  return rotationIn * kForward * distanceIn;
}

void BezierPoint::SetHandleIn(Vec3 value) {
  Aim(rotationIn, value);
  distanceIn = Length(value);
}

Vec3 BezierPoint::handleOut() const {
  const Vec3 direction =
      handleType == BezierHandleType::Broken ? rotationOut * kForward : rotationIn * -kForward;
  return direction * (handleType == BezierHandleType::Mirror ? distanceIn : distanceOut);
}

void BezierPoint::SetHandleOut(Vec3 value) {
  if (handleType == BezierHandleType::Broken) {
    Aim(rotationOut, value);
  } else {
    // The shared rotation belongs to the incoming handle, so the outgoing direction is stored
    // reversed and handleOut turns it back.
    Aim(rotationIn, -value);
  }
  float& length = handleType == BezierHandleType::Mirror ? distanceIn : distanceOut;
  length = Length(value);
}

std::vector<Vec3> BezierPoint::GetCurve(const std::vector<BezierPoint>& points, bool loop, int resolution) {
  // An open curve through 3 points has 2 segments and a loop has 3. Without points there are none,
  // and the curve is empty.
  const int segments = loop ? Count(points) : Count(points) - 1;
  std::vector<Vec3> curve;
  for (int i = 0; i < segments; ++i) {
    const BezierPoint& from = points[i];
    const BezierPoint& to = points[(i + 1) % Count(points)];
    const std::vector<Vec3> samples =
        BezierUtil::GetBezier(from.position, to.position, from.position + from.handleOut(),
                              to.position + to.handleIn(), resolution);
    if (!curve.empty()) {
      // The last sample of a segment is also the first of the next. Two segments of 10 samples
      // thus give 19 points.
      curve.pop_back();
    }
    curve.insert(curve.end(), samples.begin(), samples.end());
  }
  return curve;
}
