#pragma once

#include "engine/core/maths.h"

/// Arrows made of guide lines, from `pos` to `pos + direction`.
class DrawArrow {
 public:
  /// With a head of four barbs.
  static void ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);
  /// The colour stays in the pen afterwards.
  static void ForGizmo(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 0.25f,
                       float arrowHeadAngle = 20);
  /// With a flat head of two barbs.
  static void ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);
  static void ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 0.25f,
                       float arrowHeadAngle = 20);
};
