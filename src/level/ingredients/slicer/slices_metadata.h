#pragma once

#include <functional>
#include <vector>

#include "engine/core/bounds.h"
#include "level/ingredients/slicer/slice_side.h"

/// Positive is the side that the plane's normal points to. A point on the plane is on the negative side.
enum class MeshSide { Positive, Negative };

/// The two meshes that one plane makes of a mesh. The plane is in the mesh's own space.
class SlicesMetadata {
 public:
  /// The parts of cut triangles get face normals.
  SlicesMetadata(const Plane& plane, const Mesh& mesh, bool isSolid, bool createReverseTriangleWindings,
                 bool shareVertices, bool smoothVertices);
  /// They keep the mesh's normals. Before it returns it tells `onDone` whether a side is empty.
  SlicesMetadata(const Plane& plane, const Mesh& mesh, bool isSolid, bool createReverseTriangleWindings,
                 bool shareVertices, bool smoothVertices, const std::function<void(bool)>& onDone);

  bool IsSolid() const { return _isSolid; }
  void SetIsSolid(bool value) { _isSolid = value; }
  const std::shared_ptr<Mesh>& PositiveSideMesh() { return Side(MeshSide::Positive).GetMesh(); }
  const std::shared_ptr<Mesh>& NegativeSideMesh() { return Side(MeshSide::Negative).GetMesh(); }

 private:
  using Triangle = std::array<SliceCorner, 3>;

  void ComputeNewMeshes(const Mesh& mesh, bool keepNormals);
  void CutTriangle(const Triangle& corners);
  SliceCorner CutPoint(const SliceCorner& from, const SliceCorner& to) const;
  void AddCap();
  MeshSide SideOf(const SliceCorner& corner) const;
  SliceSide& Side(MeshSide side) { return sides[static_cast<size_t>(side)]; }

  Plane _plane;
  bool _isSolid;
  bool _createReverseTriangleWindings;
  bool _useSharedVertices;
  bool _smoothVertices;
  /// By MeshSide: each side's vertices, triangles, uvs and normals, and its mesh, are kept in a record of
  /// their own, so that the same steps serve both sides.
  std::array<SliceSide, 2> sides;
  /// Two for each cut triangle.
  std::vector<Vec3> _pointsAlongPlane;
};
