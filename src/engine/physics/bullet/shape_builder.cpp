/*
 * Turns a shape description into a Bullet shape, or null where nothing solid is left. For meshes
 * the work has two stages: hull points and the triangle tree are made unscaled and kept, and each
 * call then applies the scale to a fresh shape. Build first drops what was kept if the mesh or its
 * revision differs, and the methods after it rely on that.
 */
#include "engine/physics/bullet/shape_builder.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

#include "engine/core/lists.h"
#include "engine/physics/bullet/bullet_maths.h"
#include "engine/render/mesh.h"

namespace {

/// Below this size a shape counts as gone, and Bullet's sums lose their meaning.
constexpr float kSmallestSize = 1e-3f;
/// The skin around hulls and triangles. Bullet's own 0.04 would leave small pieces floating visibly apart.
constexpr float kSkin = 0.015f;

float Largest(Vec3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

std::shared_ptr<btCollisionShape> BuildCapsule(const ShapeSpec& spec) {
  const float radius = spec.size.x;
  // Bullet measures a capsule between the centres of its caps: a radius of 0.5 and a size.y of 1
  // give 2 here and 3 from tip to tip.
  const float straight = 2 * spec.size.y;
  switch (spec.axis) {
    case Axis::X:
      return std::make_shared<btCapsuleShapeX>(radius, straight);
    case Axis::Z:
      return std::make_shared<btCapsuleShapeZ>(radius, straight);
    case Axis::Y:
      break;
  }
  return std::make_shared<btCapsuleShape>(radius, straight);
}

std::vector<Vec3> DistinctVertices(const Mesh& mesh) {
  std::vector<Vec3> distinct;
  for (const Vec3& vertex : mesh.Vertices()) {
    // Looks through the distinct points so far, so the cost can grow with the square of the vertex
    // count.
    if (!Contains(distinct, vertex)) {
      distinct.push_back(vertex);
    }
  }
  return distinct;
}

/// A few dozen points that span nearly the same hull as the mesh's vertices.
std::vector<Vec3> HullPointsOf(const Mesh& mesh) {
  constexpr size_t kFewVertices = 160;
  if (mesh.Vertices().size() <= kFewVertices) {
    return DistinctVertices(mesh);
  }

  // Sampled as if the mesh were as thick as it is long, or a thin slice would lose most of its rim.
  const Bounds bounds = mesh.LocalBounds();
  // The floor avoids a division by zero: a plate with extents (2, 0, 2) is divided by (2, 0.001,
  // 2), and its rim lands at 1.
  const Vec3 stretch = glm::max(bounds.extents, Vec3(kSmallestSize));
  btConvexHullShape whole;
  // A margin would push the sampled points outside the mesh.
  whole.setMargin(0);
  for (const Vec3& vertex : mesh.Vertices()) {
    whole.addPoint(ToBullet((vertex - bounds.center) / stretch), false);
  }
  whole.recalcLocalAabb();

  btShapeHull hull(&whole);
  hull.buildHull(0);
  std::vector<Vec3> points;
  for (int i = 0; i < hull.numVertices(); ++i) {
    points.push_back(bounds.center + FromBullet(hull.getVertexPointer()[i]) * stretch);
  }
  return points.empty() ? DistinctVertices(mesh) : points;
}

}  // namespace

struct ShapeBuilder::TriangleTree {
  explicit TriangleTree(const Mesh& mesh) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    const std::vector<uint32_t>& corners = mesh.Triangles();
    // Leaves out an incomplete triangle at the end: eight corners give two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      triangles.addTriangle(ToBullet(vertices[corners[i]]), ToBullet(vertices[corners[i + 1]]),
                            ToBullet(vertices[corners[i + 2]]));
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    shape->setMargin(kSkin);
  }

  // Declared before `shape`, which reads the triangles in place and must be destroyed first.
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> ShapeBuilder::Build(const ShapeSpec& spec) {
  // Only what is small along every axis is gone. A box of (1, 0, 1) passes and gets 0.001 for its
  // middle size below.
  if (Largest(spec.size) < kSmallestSize) {
    return nullptr;
  }
  ForgetOtherMesh(spec);
  switch (spec.kind) {
    case ShapeSpec::Kind::Box:
      return std::make_shared<btBoxShape>(ToBullet(glm::max(spec.size, Vec3(kSmallestSize))));
    case ShapeSpec::Kind::Sphere:
      return std::make_shared<btSphereShape>(spec.size.x);
    case ShapeSpec::Kind::Capsule:
      return BuildCapsule(spec);
    case ShapeSpec::Kind::Hull:
      return BuildHull(spec);
    case ShapeSpec::Kind::Triangles:
      break;
  }
  return BuildTriangles(spec);
}

void ShapeBuilder::ForgetOtherMesh(const ShapeSpec& spec) {
  if (spec.mesh != mesh || spec.meshRevision != meshRevision) {
    mesh = spec.mesh;
    meshRevision = spec.meshRevision;
    hullPoints.clear();
    tree = nullptr;
  }
}

std::shared_ptr<btCollisionShape> ShapeBuilder::BuildHull(const ShapeSpec& spec) {
  if (!mesh || mesh->Vertices().empty()) {
    return nullptr;
  }
  if (hullPoints.empty()) {
    hullPoints = HullPointsOf(*mesh);
  }
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(kSkin);
  for (const Vec3& point : hullPoints) {
    hull->addPoint(ToBullet(point * spec.size), false);
  }
  hull->recalcLocalAabb();
  return hull;
}

std::shared_ptr<btCollisionShape> ShapeBuilder::BuildTriangles(const ShapeSpec& spec) {
  if (!mesh || mesh->SubMesh(0).count == 0) {
    return nullptr;
  }
  if (!tree) {
    tree = std::make_shared<TriangleTree>(*mesh);
  }
  Vec3 scale = spec.size;
  for (int axis = 0; axis < 3; ++axis) {
    // The sign is kept so that a mirrored mesh stays mirrored: -0.0002 becomes -0.001.
    scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), kSmallestSize);
  }
  // The scaled shape only points to the tree, which must outlive it.
  struct ScaledTree {
    ScaledTree(std::shared_ptr<TriangleTree> whole, const btVector3& scale)
        : tree(std::move(whole)), shape(tree->shape.get(), scale) {}

    std::shared_ptr<TriangleTree> tree;
    btScaledBvhTriangleMeshShape shape;
  };
  auto scaled = std::make_shared<ScaledTree>(tree, ToBullet(scale));
  // Points to the inner shape but shares ownership of the whole ScaledTree, so the tree lives as
  // long as the shape is used.
  return {scaled, &scaled->shape};
}
