#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

/// The geometry of a mesh. Every list but `vertices` and `triangles` may be empty; one that is not has an
/// entry for each vertex.
struct MeshData {
  /// Adds the transformed triangles of another to the last sub-mesh. Tangents are left out.
  void Append(const MeshData& other, const Mat4& transform);
  /// Adds only the transformed vertices and the triangles of another, as `Append` would add them.
  void AppendShape(const MeshData& other, const Mat4& transform);

  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  /// xyz points along u; w is the sign of the direction of v.
  std::vector<Vec4> tangents;
  std::vector<Vec2> uvs;
  /// Paint. For the toon shaders, alpha is how open the vertex is to light.
  std::vector<Color> colors;
  /// How much each of the four colour channels of the material tints the vertex.
  std::vector<Vec4> channels;
  /// Where the outline grows, for a faceted shape whose normals would tear it.
  std::vector<Vec3> outlineNormals;
  /// Three vertex indexes for each triangle, clockwise from the front.
  std::vector<uint32_t> triangles;
  /// Where in `triangles` each sub-mesh after the first begins. Each is drawn with its own material.
  std::vector<uint32_t> subMeshStarts;
};
