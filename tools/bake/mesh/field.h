#pragma once

#include <functional>

#include "bake/mesh/box.h"

namespace bake {

/// Roughly the distance to a surface: negative inside, positive outside.
using Distance = std::function<float(Vec3)>;

/// A volume, given by the distance to its surface.
struct Field {
  Distance distance;
  Box bounds;
  /// Half the thickness of its thinnest feature, which decides how finely it is sampled.
  float thinnest = kFar;

  /// The outward direction at a point, smoothed over `step`.
  Vec3 Normal(Vec3 point, float step) const;
  Field Transformed(const Mat4& matrix) const;
};

/// The least that a matrix stretches any of the axes.
float LeastScale(const Mat4& matrix);

/// The same distance, for a space that `matrix` has moved.
Distance Transformed(Distance distance, const Mat4& matrix);

/// Everything that is in any of the fields.
Field Union(std::vector<Field> fields);

}  // namespace bake
