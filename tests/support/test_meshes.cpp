/*
 * Builds small meshes for tests out of separate triangles, and checks whether a mesh has gaps.
 * Since no vertices are shared, IsClosed matches edges by exact position, and the builders must
 * give touching corners identical floats.
 */
#include "support/test_meshes.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

void AddTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c) {
  // Where the profile meets the axis, a ring shrinks to one point and half of each quad has no
  // area, and so no normal.
  if (a == b || b == c || c == a) {
    return;
  }
  for (const Vec3& corner : {a, b, c}) {
    mesh.triangles.push_back(static_cast<uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(corner);
    mesh.normals.push_back(Normalized(Cross(b - a, c - a)));
    mesh.uvs.emplace_back(corner.x, corner.y);
  }
}

}  // namespace

MeshData Lathe(const std::vector<Vec2>& profile, int sides) {
  const auto at = [&](size_t ring, int side) {
    // The remainder brings the last side back to angle 0 exactly. The sine of a rounded full turn
    // is not quite 0, which would leave a seam open.
    const float angle = 2 * kPi * static_cast<float>(side % sides) / static_cast<float>(sides);
    return Vec3(profile[ring].x * std::cos(angle), profile[ring].y, profile[ring].x * std::sin(angle));
  };
  MeshData mesh;
  for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (int side = 0; side < sides; ++side) {
      AddTriangle(mesh, at(ring, side), at(ring + 1, side), at(ring + 1, side + 1));
      AddTriangle(mesh, at(ring, side), at(ring + 1, side + 1), at(ring, side + 1));
    }
  }
  return mesh;
}

MeshData CubeMesh() {
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 out;
      Vec3 u;
      out[axis] = side;
      u[(axis + 1) % 3] = 1;
      // `v` changes sign along with `out`, so the corners run the right way round for both faces
      // of an axis to look outward.
      const Vec3 v = Cross(out, u);
      AddTriangle(mesh, out - u - v, out + u - v, out + u + v);
      AddTriangle(mesh, out - u - v, out + u + v, out - u + v);
    }
  }
  return mesh;
}

bool IsClosed(const MeshData& mesh) {
  std::map<std::array<float, 6>, int> balance;
  for (size_t i = 0; i < mesh.triangles.size(); ++i) {
    const Vec3 a = mesh.vertices[mesh.triangles[i]];
    // The next corner of the same triangle: from i = 5 it goes back to 3, not on to 6.
    const Vec3 b = mesh.vertices[mesh.triangles[i - i % 3 + (i + 1) % 3]];
    ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  // Neighbours that run an edge in opposite directions cancel out to 0. A mesh with no triangles
  // does not count as closed.
  return !balance.empty() && std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}
