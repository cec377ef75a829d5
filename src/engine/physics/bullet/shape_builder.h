#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape_spec.h"

class btCollisionShape;

/// Makes the Bullet shapes of one collider. It keeps what it has worked out from a mesh, so that a change of
/// scale costs little.
class ShapeBuilder {
 public:
  /// Null for a shape with no size or no triangles.
  std::shared_ptr<btCollisionShape> Build(const ShapeSpec& spec);

 private:
  struct TriangleTree;

  void ForgetOtherMesh(const ShapeSpec& spec);
  std::shared_ptr<btCollisionShape> BuildHull(const ShapeSpec& spec);
  std::shared_ptr<btCollisionShape> BuildTriangles(const ShapeSpec& spec);

  std::shared_ptr<Mesh> mesh;
  uint32_t meshRevision = 0;
  std::vector<Vec3> hullPoints;
  std::shared_ptr<TriangleTree> tree;
};
