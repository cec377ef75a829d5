/*
 * Moves, flips and shades a mesh in place, keeping the winding of its faces in step with the
 * normals stored at their corners.
 */
#include "bake/mesh/mesh.h"

namespace bake {

Vec3 Mesh::AreaNormal(const Face& face) const {
  return glm::cross(At(face[1]) - At(face[0]), At(face[2]) - At(face[0]));
}

void Mesh::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vec3& point : points) {
    point = Apply(matrix, point);
  }
  for (Face& face : faces) {
    for (Corner& corner : face) {
      corner.normal = Unit(normalMatrix * corner.normal);
    }
  }
  // A mirroring matrix reverses the winding, so it is turned back.
  if (glm::determinant(matrix) < 0) {
    Flip();
  }
}

void Mesh::Flip() {
  for (Face& face : faces) {
    std::swap(face[1], face[2]);
  }
}

void Mesh::Facet() {
  for (Face& face : faces) {
    const Vec3 normal = Unit(AreaNormal(face));
    for (Corner& corner : face) {
      corner.normal = normal;
    }
  }
}

std::vector<Vec3> Mesh::PointNormals() const {
  std::vector<Vec3> normals(points.size());
  for (const Face& face : faces) {
    for (int i = 0; i < 3; ++i) {
      const Vec3 next = Unit(At(face[(i + 1) % 3]) - At(face[i]));
      const Vec3 previous = Unit(At(face[(i + 2) % 3]) - At(face[i]));
      // Weighting by angle keeps the result from depending on how a flat side is divided into
      // triangles. The upper limit leaves even a needle-thin corner a small weight, about 0.014.
      const float angle = std::acos(glm::clamp(glm::dot(next, previous), -1.0f, 0.9999f));
      normals[face[i].point] += face[i].normal * angle;
    }
  }
  for (Vec3& normal : normals) {
    normal = Unit(normal);
  }
  return normals;
}

}  // namespace bake
