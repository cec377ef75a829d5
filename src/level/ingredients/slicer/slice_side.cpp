/*
 * Collects triangles into mesh data and builds the mesh from it on request. Triangles, back faces
 * and smoothing all change that data, so they have to be finished before the first GetMesh.
 */
#include "level/ingredients/slicer/slice_side.h"

#include "engine/render/mesh.h"

void SliceSide::AddTriangle(const std::array<SliceCorner, 3>& corners, bool reuse) {
  const Vec3 face =
      Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  for (const auto& [position, normal, uv] : corners) {
    const auto [first, isNew] =
        firstAt.try_emplace({position.x, position.y, position.z}, data.vertices.size());
    if (isNew || !reuse) {
      data.vertices.push_back(position);
      data.normals.push_back(normal.value_or(face));
      data.uvs.push_back(uv);
    }
    data.triangles.push_back(first->second);
  }
}

void SliceSide::AddBackFaces() {
  const MeshData front = data;
  const auto count = static_cast<uint32_t>(front.vertices.size());
  for (uint32_t i = 0; i < count; ++i) {
    data.vertices.push_back(front.vertices[i]);
    data.normals.push_back(-front.normals[i]);
    data.uvs.push_back(front.uvs[i]);
  }
  // Swapping the last two corners turns the winding round. With three front vertices, triangle 0,
  // 1, 2 gets the back 3, 5, 4.
  for (size_t i = 0; i < front.triangles.size(); i += 3) {
    for (const size_t corner : {0, 2, 1}) {
      data.triangles.push_back(front.triangles[i + corner] + count);
    }
  }
}

void SliceSide::Smooth() {
  Mesh smoothed(data);
  smoothed.ComputeNormals();
  data.normals = smoothed.Normals();
}

const std::shared_ptr<Mesh>& SliceSide::GetMesh() {
  // Once made, the mesh is kept, and later changes to the data do not reach it.
  if (!mesh) {
    mesh = std::make_shared<Mesh>(data);
  }
  return mesh;
}
