/*
 * Joins the geometry of one mesh onto another's. Append first evens out the optional attributes,
 * then leaves the vertices and triangles to AppendShape.
 */
#include "engine/render/mesh_data.h"

#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const size_t first = vertices.size();
  const size_t end = first + other.vertices.size();
  // Where only one of the two has an attribute, the other's vertices get `absent`.
  const auto append = [first, end](auto& list, const auto& added, auto absent, auto convert) {
    if (!list.empty() || !added.empty()) {
      // If 4 vertices without colours gain 3 with them, the list becomes 4 times white and then
      // the 3 colours.
      list.resize(first, absent);
      std::ranges::transform(added, std::back_inserter(list), convert);
      list.resize(end, absent);
    }
  };
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const auto turned = [&normalMatrix](Vec3 normal) { return Normalized(normalMatrix * normal); };

  append(normals, other.normals, kUp, turned);
  append(outlineNormals, other.outlineNormals, Vec3(0), turned);
  append(uvs, other.uvs, Vec2(0), std::identity());
  append(colors, other.colors, kWhite, std::identity());
  append(channels, other.channels, Vec4(0), std::identity());
  tangents.clear();
  // Comes last, because the attributes are padded by the number of vertices from before.
  AppendShape(other, transform);
}

void MeshData::AppendShape(const MeshData& other, const Mat4& transform) {
  const size_t first = vertices.size();
  std::ranges::transform(other.vertices, std::back_inserter(vertices),
                         [&transform](Vec3 point) { return TransformPoint(transform, point); });
  // A mirroring transform reverses the winding, so corners 0, 1, 2 are added as 0, 2, 1 to stay
  // clockwise from the front.
  const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
  for (size_t at = 0; at + 2 < other.triangles.size(); at += 3) {
    for (const size_t corner : {at, at + (mirrors ? 2 : 1), at + (mirrors ? 1 : 2)}) {
      triangles.push_back(static_cast<uint32_t>(first) + other.triangles[corner]);
    }
  }
}
