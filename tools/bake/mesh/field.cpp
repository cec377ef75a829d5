/*
 * Derives normals, moved copies and unions from distance functions. Moving or joining fields wraps
 * the old functions in a new one and carries bounds and thinnest feature along.
 */
#include "bake/mesh/field.h"

namespace bake {

Vec3 Field::Normal(Vec3 point, float step) const {
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 offset;
    offset[axis] = step;
    slope[axis] = distance(point + offset) - distance(point - offset);
  }
  return slope == Vec3(0) ? Vec3(0, 1, 0) : Unit(slope);
}

Field Field::Transformed(const Mat4& matrix) const {
  return {bake::Transformed(distance, matrix), bounds.Transformed(matrix), thinnest * LeastScale(matrix)};
}

float LeastScale(const Mat4& matrix) {
  return Smallest({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

Distance Transformed(Distance distance, const Mat4& matrix) {
  // The least scale keeps an uneven stretch from overstating distances: with scales 2, 1, 1, a
  // distance of 3 stays 3, though along x it would be 6.
  return [distance = std::move(distance), inverse = glm::inverse(matrix),
          scale = LeastScale(matrix)](Vec3 p) { return distance(Apply(inverse, p)) * scale; };
}

Field Union(std::vector<Field> fields) {
  Field all;
  for (const Field& field : fields) {
    all.bounds.Add(field.bounds);
    all.thinnest = std::min(all.thinnest, field.thinnest);
  }
  all.distance = [fields = std::move(fields)](Vec3 point) {
    float nearest = kFar;
    for (const Field& field : fields) {
      // A box farther off than the nearest surface so far is skipped. The floor of 0 still admits
      // boxes around the point, where another field may be deeper.
      if (field.bounds.DistanceTo(point) <= std::max(nearest, 0.0f)) {
        nearest = std::min(nearest, field.distance(point));
      }
    }
    return nearest;
  };
  return all;
}

}  // namespace bake
