#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/core/bounds.h"
#include "engine/render/gpu/vertex_array.h"
#include "engine/render/mesh_data.h"

class DetailLevels;

/// Triangles, or bare points. They stay in main memory, and reach the GPU when the mesh is next drawn.
class Mesh : public Resource {
 public:
  /// A stretch of `Triangles()`.
  struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
  };

  Mesh() = default;
  explicit Mesh(MeshData data);

  /// "Pot" is the whole of content/models/Pot in one piece, and "Pot#Lid" one part, about its own pivot.
  /// "Quad" (facing -z) and "Floor" (facing +y) are squares of side 1. The mesh is shared: copy it to change
  /// it.
  static std::shared_ptr<Mesh> Load(const std::string& name);

  const MeshData& Data() const { return data; }
  const std::vector<Vec3>& Vertices() const { return data.vertices; }
  const std::vector<Vec3>& Normals() const { return data.normals; }
  const std::vector<Vec2>& Uvs() const { return data.uvs; }
  const std::vector<Color>& Colors() const { return data.colors; }
  const std::vector<Vec4>& Channels() const { return data.channels; }
  const std::vector<uint32_t>& Triangles() const { return data.triangles; }

  void SetData(MeshData value);
  void Clear() { SetData({}); }
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetUvs(std::vector<Vec2> uvs);
  void SetColors(std::vector<Color> colors);
  /// They form a single sub-mesh.
  void SetTriangles(std::vector<uint32_t> triangles);

  /// Smooth across triangles that share a vertex.
  void ComputeNormals();
  /// From the normals and uvs; none without them.
  void ComputeTangents();

  /// The box around the vertices, unless another has been set since they last changed.
  Bounds LocalBounds() const;
  void SetLocalBounds(const Bounds& value) { bounds = value; }

  int SubMeshCount() const { return static_cast<int>(data.subMeshStarts.size()) + 1; }
  /// All triangles for a sub-mesh that it lacks; none while a triangle names a vertex that is not there.
  IndexRange SubMesh(int index) const;

  /// Changes whenever the data does, so that what is derived from it can be kept. No two meshes with data
  /// share one.
  uint32_t Revision() const { return revision; }

  /// Lets it be drawn with fewer triangles from afar, until its data next changes.
  void AllowSimplifying();
  /// A sub-mesh alone, straying by at most `error` of the mesh's units. Null unless that is allowed.
  const Mesh* Simplified(int subMesh, float error) const;

  /// For the painter.
  const VertexArray& Uploaded() const;

 private:
  /// It makes the levels of many meshes at once.
  friend class DetailLevels;

  void Changed();
  IndexRange AllTriangles() const;

  MeshData data;
  uint32_t revision = 0;
  bool trianglesAreValid = true;
  std::shared_ptr<DetailLevels> detailLevels;
  mutable std::optional<Bounds> bounds;
  mutable VertexArray uploaded;
  mutable bool isUploaded = false;
};
