#include "engine/physics/cuttable.h"

#include <glm/matrix.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/mesh_cut.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// A piece with less than this share of the volume, or thinner than this, is a sliver.
constexpr float kSmallestShare = 0.004f;
constexpr float kThinnest = 0.04f;

std::optional<Plane> InSpaceOf(const SceneObject& object, const Plane& plane) {
  const Vec4 local = glm::transpose(object.LocalToWorld()) * Vec4(plane.normal, plane.distance);
  const float length = Length(Vec3(local));
  return length > 1e-6f ? std::optional(Plane{Vec3(local) / length, local.w / length}) : std::nullopt;
}

float ReachFrom(const Plane& plane, const SceneObject& object, const MeshData& piece) {
  float reach = 0;
  for (const Vec3& vertex : piece.vertices) {
    reach = std::max(reach, std::abs(plane.DistanceTo(object.TransformPoint(vertex))));
  }
  return reach;
}

/// Leaves the object with a body, and with a convex mesh collider as its only working one.
void GiveBodyAndHull(SceneObject& object) {
  const Ref<MeshCollider> hull = object.GetOrAdd<MeshCollider>();
  hull->convex = true;
  for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
    collider->SetEnabled(collider == hull);
  }
  object.GetOrAdd<RigidBody>();
}

void GiveMesh(SceneObject& object, MeshData data) {
  const auto mesh = std::make_shared<Mesh>(std::move(data));
  object.Get<MeshRenderer>()->SetMesh(mesh);
  object.Get<MeshCollider>()->mesh = mesh;
}

Ref<SceneObject> CopyWithoutChildren(SceneObject& object) {
  const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(&object), object.Parent());
  for (const Ref<SceneObject>& child : copy->Children()) {
    child->SetActive(false);
    Destroy(child);
  }
  return copy;
}

}  // namespace

void Cuttable::Describe(Fields& fields) {
  fields.Value("insideColor", insideColor);
  fields.Value("partingSpeed", partingSpeed);
  fields.Value("partingSpin", partingSpin);
}

void Cuttable::Cut(const Plane& plane, const Report& report) {
  SceneObject& object = *Owner();
  const std::shared_ptr<Mesh> whole = Get<MeshRenderer>()->GetMesh();
  const std::optional<Plane> localPlane = InSpaceOf(object, plane);
  std::optional<MeshHalves> halves =
      whole && localPlane ? CutMesh(whole->Data(), *localPlane, insideColor) : std::nullopt;
  if (!halves) {
    return;
  }
  const float frontVolume = EnclosedVolume(halves->front);
  const float backVolume = EnclosedVolume(halves->back);
  const bool frontIsSmaller = frontVolume < backVolume;
  MeshData& smaller = frontIsSmaller ? halves->front : halves->back;
  MeshData& larger = frontIsSmaller ? halves->back : halves->front;
  const float share = std::min(frontVolume, backVolume) / (frontVolume + backVolume);
  if (!(share >= kSmallestShare) || ReachFrom(plane, object, smaller) < kThinnest) {
    return;
  }

  GiveBodyAndHull(object);
  const Ref<SceneObject> added = CopyWithoutChildren(object);
  GiveMesh(object, std::move(larger));
  GiveMesh(*added, std::move(smaller));

  RigidBody& keptBody = *Get<RigidBody>();
  RigidBody& addedBody = *added->Get<RigidBody>();
  if (Get<CutMassSharer>()) {
    addedBody.mass = keptBody.mass * share;
    keptBody.mass -= addedBody.mass;
  }
  addedBody.SetPosition(keptBody.Position());
  addedBody.SetRotation(keptBody.Rotation());
  const Vec3 away = frontIsSmaller ? plane.normal : -plane.normal;
  addedBody.SetVelocity(keptBody.Velocity() + away * partingSpeed);
  addedBody.SetAngularVelocity(keptBody.AngularVelocity() + Cross(kUp, away) * partingSpin);

  if (report) {
    report({Owner(), added});
  }
}
