/*
 * Builds the engine's scalar, vector and quaternion arithmetic on GLM. Vec2 and Vec3 overloads
 * share templates in the unnamed namespace, so both sizes treat short vectors and zero distances
 * alike. The Lerp overloads clamp `t` and hand over to LerpUnclamped, while rotations are mostly
 * put together from AngleAxis, FromToRotation and Inverse. Nothing is remembered between calls: a
 * spring's velocity lives with the caller.
 */
#include "engine/core/maths.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {

/// Vectors shorter than this have no direction.
constexpr float kShortest = 1e-5f;

int Saturate(float whole) {
  // Converting NaN to int is undefined, and the clamp below would let it through.
  if (std::isnan(whole)) {
    return 0;
  }
  using Limits = std::numeric_limits<int>;
  // A double holds both ends of int exactly. As a float the upper end rounds up to 2147483648,
  // which no longer fits.
  return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V NormalizedVector(V v) {
  const float length = glm::length(v);
  // AngleAxis and LookRotation compare the result with zero to detect a missing direction.
  return length > kShortest ? v / length : V(0);
}

template <class V>
V ClampVectorLength(V v, float maxLength) {
  const float length = glm::length(v);
  // Longer vectors shrink, shorter ones stay: (3, 4) limited to 2.5 is scaled by 0.5 to (1.5, 2).
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V MoveVectorTowards(V current, V target, float maxStep) {
  const float distance = glm::distance(current, target);
  // Within reach it lands exactly on the target: from 0 to 10 by 4 goes 4, 8, 10. The zero test
  // prevents a division by zero when maxStep is negative.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

template <class V>
float AngleBetween(V a, V b) {
  const float lengths = glm::length(a) * glm::length(b);
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)));
}

// Evaluates the spring's exact solution instead of adding up small steps, so long frames stay
// stable. From rest, 1 away from the target, with smoothTime 0.5 and deltaTime 0.25: rate is 4,
// decay 0.37, drift 1, and about 0.74 of the offset remains.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
  const float rate = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-rate * deltaTime);
  const V offset = current - target;
  const V drift = (velocity + offset * rate) * deltaTime;
  velocity = (velocity - drift * rate) * decay;
  return target + (offset + drift) * decay;
}

// Expects a unit vector. Crossing with a nearly parallel axis would give almost nothing, so x is
// swapped for y once `v` leans towards x.
Vec3 AnyPerpendicular(Vec3 v) {
  return Normalized(Cross(std::abs(v.x) < 0.9f ? kRight : kUp, v));
}

}  // namespace

int FloorToInt(float value) {
  return Saturate(std::floor(value));
}

int CeilToInt(float value) {
  return Saturate(std::ceil(value));
}

int RoundToInt(float value) {
  return Saturate(std::nearbyint(value));
}

bool Approximately(float a, float b) {
  // Relative to the larger value: 1000 tolerates a difference of 0.001. Against zero only the
  // smallest normal float is tolerated, so 0 and 1e-7 differ.
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  // Rounding down, not towards zero, wraps negatives upwards: -30 with length 360 gives 330.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
  // Rises to `length` and falls back: with length 3, a value of 4 gives 3 - |4 - 3| = 2.
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 350 to 10 gives 20, and from 10 to 350 gives 340 - 360 = -20. A half turn comes out as
  // +180.
  return delta > 180 ? delta - 360 : delta;
}

float InverseLerp(float a, float b, float value) {
  // Also works when `a` is the larger: 2.5 between 10 and 0 gives 0.75.
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

Vec4 Lerp(Vec4 a, Vec4 b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

Quat Lerp(Quat a, Quat b, float t) {
  // Overload resolution prefers the Quat function to the template, which would neither normalize
  // nor take the short way.
  return LerpUnclamped(a, b, Clamp01(t));
}

Quat LerpUnclamped(Quat a, Quat b, float t) {
  a = Normalized(a);
  b = Normalized(b);
  // q and -q are the same rotation, so `b` is flipped when it lies on the far side. Sign gives 1
  // for a dot product of 0, so `b` keeps its weight there.
  return Normalized(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) {
  return Normalized(glm::slerp(Normalized(a), Normalized(b), Clamp01(t)));
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return MoveVectorTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return MoveVectorTowards(current, target, maxStep);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  // Slerp clamps the fraction, so the turn cannot overshoot, and a negative maxDegrees stays put
  // instead of turning away.
  return angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) {
  return NormalizedVector(v);
}

Vec3 Normalized(Vec3 v) {
  return NormalizedVector(v);
}

Quat Normalized(Quat q) {
  const float length = glm::length(q);
  return length > kShortest ? q / length : Quat(1, 0, 0, 0);
}

float Length(Vec2 v) {
  return glm::length(v);
}

float Length(Vec3 v) {
  return glm::length(v);
}

float Distance(Vec2 a, Vec2 b) {
  return glm::distance(a, b);
}

float Distance(Vec3 a, Vec3 b) {
  return glm::distance(a, b);
}

float Dot(Vec2 a, Vec2 b) {
  return glm::dot(a, b);
}

float Dot(Vec3 a, Vec3 b) {
  return glm::dot(a, b);
}

Vec3 Cross(Vec3 a, Vec3 b) {
  return glm::cross(a, b);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  return ClampVectorLength(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  return ClampVectorLength(v, maxLength);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  normal = Normalized(normal);
  // A zero normal leaves `v` unchanged.
  return v - normal * Dot(v, normal);
}

float Angle(Vec2 a, Vec2 b) {
  return AngleBetween(a, b);
}

float Angle(Vec3 a, Vec3 b) {
  return AngleBetween(a, b);
}

float Angle(Quat a, Quat b) {
  // The tangent stays exact for small turns, where the cosine does not.
  const Quat turn = Inverse(a) * Normalized(b);
  // A quaternion stores half the angle, hence the 2. Dropping the sign of w makes q and -q count
  // as one rotation and keeps the result within 0 to 180.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec2 from, Vec2 to) {
  // From (1, 0) to (0, 1) the cross term is 1, giving +90. Opposite vectors give +180.
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // Only the side that `axis` points to matters, not its length: from kForward to kRight about kUp
  // is +90.
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
  return Euler(Vec3(x, y, z));
}

// Undoes Euler by reading the turned axes from the matrix columns. x is found within -90 to 90
// before wrapping, so another triple for the same rotation may come back: Euler(100, 0, 0) reads
// as (80, 180, 180).
Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
  // `level` is the cosine of x. Near zero, both arguments of the atan2 calls for y and z would be
  // rounding noise.
  if (level > 1e-3f) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same line: give it all to y.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding must not turn an angle of 0 into one of nearly 360.
    const float degrees = Degrees(angles[axis]);
    angles[axis] = degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
  }
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat Inverse(Quat rotation) {
  // The conjugate is the inverse only at unit length.
  return glm::conjugate(Normalized(rotation));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // For opposite vectors both parts of the quaternion below vanish, so a half turn about any
  // perpendicular stands in.
  if (cosine < -0.999999f) {
    return AngleAxis(180, AnyPerpendicular(from));
  }
  // Normalizing (1 + cosine, cross) halves the angle without trigonometry: for 90 degrees, (1,
  // axis) becomes the cosine and sine of 45. A zero vector gives the identity.
  return Normalized(Quat(1 + cosine, Cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  const Vec3 right = Normalized(Cross(up, forward));
  // No right axis exists when `forward` is zero or parallel to `up`; the roll is then left to
  // FromToRotation.
  if (right == Vec3(0)) {
    return FromToRotation(kForward, forward);
  }
  return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // The rotation is not normalized here, so one that is not of unit length would distort the axes.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
  // The 1 lets the translation apply. The resulting w is dropped, which suits matrices such as
  // Compose makes, not perspective ones.
  return Vec3(matrix * Vec4(point, 1));
}
