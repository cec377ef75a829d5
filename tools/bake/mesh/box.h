/*
 * Grows axis-aligned bounds around points and other boxes.
 */
#pragma once

#include "bake/maths.h"

namespace bake {

/// Bounds along the axes; empty until something is added.
struct Box {
  // Starts inside out, so the first point added becomes both ends, and adding an empty box changes
  // nothing.
  Vec3 low{kFar};
  Vec3 high{-kFar};

  bool IsEmpty() const { return low.x > high.x; }
  Vec3 Size() const { return high - low; }
  Vec3 Centre() const { return (low + high) / 2.0f; }
  Box Grown(float margin) const { return {low - margin, high + margin}; }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, low, high)); }

  void Add(Vec3 point) { Add({point, point}); }
  void Add(const Box& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }

  Box Transformed(const Mat4& matrix) const {
    Box result;
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of `corner` picks low or high on one axis: 5 is high x, low y, high z.
      result.Add(Apply(matrix, glm::mix(low, high, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    }
    return result;
  }
};

}  // namespace bake
