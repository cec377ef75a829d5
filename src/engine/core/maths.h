#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero and
// quaternions as the identity.

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/color.h"

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Mat4 = glm::mat4;
/// Note that GLM's constructor takes (w, x, y, z).
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);

constexpr float Radians(float degrees) {
  return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
  return radians * (180 / kPi);
}

/// Unlike std::clamp this tolerates crossed bounds: the low one is tested first.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr int ClampInt(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}
/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
  return value < 0 ? -1.0f : 1.0f;
}

// These three give 0 for NaN and saturate at the ends of int.
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The signed short way from one angle to another.
float DeltaAngle(float from, float to);
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);

// Lerp and Slerp clamp `t` to 0..1. Quaternions go the short way round.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec4 Lerp(Vec4 a, Vec4 b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
Quat LerpUnclamped(Quat a, Quat b, float t);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// A critically damped spring that reaches `target` in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a zero vector.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The identity for an all-zero quaternion.
Quat Normalized(Quat q);

float Length(Vec2 v);
float Length(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
float Dot(Vec2 a, Vec2 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Positive when `to` lies counter-clockwise of `from`.
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle lies in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Inverse(Quat rotation);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Points z along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
