#pragma once

#include "engine/core/bounds.h"
#include "engine/core/event.h"

/// A line in the world that explains an authored thing, such as the path of a road.
struct GuideLine {
  Vec3 from;
  Vec3 to;
  Color color;
};

/// Where components draw their guide lines. The game never shows them: they go to whichever tool listens.
class GuideLines {
 public:
  static void Line(Vec3 from, Vec3 to, Color color = pen);
  static void Ray(Vec3 from, Vec3 direction, Color color = pen) { Line(from, from + direction, color); }
  /// In the plane z = 0.
  static void Outline(const Rect& rect, Color color = pen);
  /// As three rings.
  static void Sphere(Vec3 center, float radius, Color color = pen);

  /// The colour of lines that name none.
  static inline Color pen = kWhite;
  static inline Event<const GuideLine&> drawn;
};
