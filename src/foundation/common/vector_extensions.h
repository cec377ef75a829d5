#pragma once

#include "engine/core/maths.h"

/// Picks two of a vector's three axes, or reads four numbers as a rotation.
class VectorExtensions {
 public:
  static Vec2 _XY(Vec3 v) { return {v.x, v.y}; }
  static Vec2 _XZ(Vec3 v) { return {v.x, v.z}; }
  static Vec2 _YZ(Vec3 v) { return {v.y, v.z}; }
  /// Not normalised.
  static Quat AsQuaternion(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
};
