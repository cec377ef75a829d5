#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/mesh_data.h"

class Mesh;

/// A corner of a triangle that is being sliced.
struct SliceCorner {
  Vec3 position;
  /// With none, the triangle's own is taken.
  std::optional<Vec3> normal;
  Vec2 uv;
};

/// The triangles that a slice has put on one side of its plane.
class SliceSide {
 public:
  /// Each corner is indexed as the first vertex at its position; without `reuse` its own is stored all the
  /// same.
  void AddTriangle(const std::array<SliceCorner, 3>& corners, bool reuse);
  void AddBackFaces();
  void Smooth();

  bool IsEmpty() const { return data.vertices.empty(); }
  /// Made on the first request.
  const std::shared_ptr<Mesh>& GetMesh();

 private:
  MeshData data;
  std::map<std::array<float, 3>, uint32_t> firstAt;
  std::shared_ptr<Mesh> mesh;
};
