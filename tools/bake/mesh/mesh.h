#pragma once

#include <array>
#include <vector>

#include "bake/mesh/box.h"

namespace bake {

/// What a surface is painted with: a colour, and how much each tintable channel applies to it.
struct Coat {
  Vec3 color{1};
  Vec4 channels{0};

  bool operator==(const Coat&) const = default;
};

inline Coat Mix(const Coat& a, const Coat& b, float t) {
  return a == b ? a : Coat{glm::mix(a.color, b.color, t), glm::mix(a.channels, b.channels, t)};
}

struct Corner {
  uint32_t point = 0;
  Vec3 normal;
  Coat coat;
};

/// Clockwise seen from outside.
using Face = std::array<Corner, 3>;

/// Triangles over shared points. Normals and paint belong to the corners, so that creases and crisp
/// paint edges never open the surface.
struct Mesh {
  std::vector<Vec3> points;
  std::vector<Face> faces;

  Vec3 At(const Corner& corner) const { return points[corner.point]; }
  /// Points out of the face, and is twice its area long.
  Vec3 AreaNormal(const Face& face) const;
  void Transform(const Mat4& matrix);
  void Flip();
  /// Gives each face its own flat normal.
  void Facet();
  /// For each point, the mean direction of the normals that meet there.
  std::vector<Vec3> PointNormals() const;
};

}  // namespace bake
