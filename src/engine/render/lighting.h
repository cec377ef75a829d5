#pragma once

#include "engine/core/maths.h"

struct View;

/// The light that one view is drawn in.
struct Lighting {
  /// The standard key light: from the upper left, in front, at full strength.
  static Lighting Studio(const View& view);
  /// What the lights of the scene give.
  static Lighting OfScene(const View& view);

  Vec3 toLight{0, 1, 0};
  Vec3 color{1};
  float intensity = 1;

  Vec3 pointPosition{0};
  float pointRange = 1;
  /// Times its intensity.
  Vec3 pointColor{0};
};
