/*
 * Turns collider fields into shape descriptions and keeps one shape per collider in step with
 * them. Nothing is pushed when a field changes: bounds, rays and other readers go through Shape(),
 * which catches up with the object and the fields first. Enabling and disabling move a collider
 * into and out of a shared set.
 */
#include "engine/physics/collider.h"

#include <glm/common.hpp>

#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

RunningSet<Collider>& RunningColliders() {
  static RunningSet<Collider> running;
  return running;
}

}  // namespace

Collider::Collider() : shape(std::make_unique<ColliderShape>()) {}

// Defined here because unique_ptr can only delete a ColliderShape whose full type is known.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields.Value("isTrigger", isTrigger);
  fields.Value("material", material);
}

Ref<RigidBody> Collider::AttachedBody() const {
  return Owner()->GetInParent<RigidBody>();
}

Bounds Collider::WorldBounds() const {
  return Shape().TightBounds();
}

std::optional<RayHit> Collider::CastRay(const Ray& ray, float maxDistance) {
  std::optional<RayHit> hit = IsRunning() ? Shape().CastRay(ray, maxDistance) : std::nullopt;
  if (hit) {
    hit->collider = this;
  }
  return hit;
}

const RunningSet<Collider>& Collider::Running() {
  return RunningColliders();
}

const ColliderShape& Collider::Shape() const {
  // Follow comes first, since the spec is built from the scale that the shape reports afterwards.
  shape->Follow(*Owner());
  shape->Reshape(Spec(shape->Scale()));
  return *shape;
}

void Collider::OnEnable() {
  RunningColliders().Add(this);
}

void Collider::OnDisable() {
  RunningColliders().Remove(this);
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("center", center);
  fields.Value("size", size);
}

ShapeSpec BoxCollider::Spec(Vec3 scale) const {
  // Half extents, positive even when mirrored: size 2 at scale -3 gives 3. The center keeps its
  // sign and changes sides.
  return {.kind = ShapeSpec::Kind::Box, .center = center * scale, .size = glm::abs(size * scale) * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("center", center);
  fields.Value("radius", radius);
}

ShapeSpec SphereCollider::Spec(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius);
  return {.kind = ShapeSpec::Kind::Sphere,
          .center = center * scale,
          .size = Vec3(std::max({radii.x, radii.y, radii.z}), 0, 0)};
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("center", center);
  fields.Value("radius", radius);
  fields.Value("height", height);
  fields.Value("axis", axis);
}

ShapeSpec CapsuleCollider::Spec(Vec3 scale) const {
  // The axis serves as a vector index, so it must be 0, 1 or 2. Radius 0.5 and height 2 along y at
  // scale (1, 3, 2) give radius 1 and half straight 3 - 1 = 2. A height below two radii leaves a
  // ball.
  const int along = static_cast<int>(axis);
  const Vec3 stretch = glm::abs(scale);
  const float scaledRadius = std::abs(radius) * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
  const float halfStraight = std::max(0.0f, height * stretch[along] / 2 - scaledRadius);
  return {.kind = ShapeSpec::Kind::Capsule,
          .center = center * scale,
          .size = Vec3(scaledRadius, halfStraight, 0),
          .axis = axis};
}

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("mesh", mesh);
  fields.Value("convex", convex);
}

void MeshCollider::OnCreate() {
  if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>(); renderer && !mesh) {
    mesh = renderer->GetMesh();
  }
}

// Size carries the scale here. The revision makes the spec differ after a change to the same mesh.
ShapeSpec MeshCollider::Spec(Vec3 scale) const {
  return {.kind = convex ? ShapeSpec::Kind::Hull : ShapeSpec::Kind::Triangles,
          .size = scale,
          .mesh = mesh,
          .meshRevision = mesh ? mesh->Revision() : 0};
}
