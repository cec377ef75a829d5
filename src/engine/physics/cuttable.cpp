/*
 * Cuts an object's mesh along a world plane and makes a second object for the smaller piece. The
 * plane is brought into the mesh's space, and whatever can reject the cut is checked before
 * anything changes. Then the object gets its body and hull, is instantiated again, and each of the
 * two receives its mesh, place and motion.
 */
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
  // A plane goes from world to local by the transpose of the local-to-world matrix, with no
  // inverse. At scale 2, the plane y = 4 becomes (0, 2, 0, -4), and dividing by the length 2 gives
  // y = 2. A scale that flattens the normal to nothing yields no plane.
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

/// The object's origin moves to the middle of the piece, so that its position says where the piece is.
void GiveMesh(SceneObject& object, const Pose& pose, MeshData data) {
  const Vec3 middle = Mesh(data).LocalBounds().center;
  for (Vec3& vertex : data.vertices) {
    vertex -= middle;
  }
  RigidBody& body = *object.Get<RigidBody>();
  body.SetRotation(pose.rotation);
  // The vertices moved by -middle, so the body moves by the same offset, scaled and turned, and
  // the surface stays in place.
  body.SetPosition(pose.position + pose.rotation * (middle * object.WorldScale()));

  const auto mesh = std::make_shared<Mesh>(std::move(data));
  object.Get<MeshRenderer>()->SetMesh(mesh);
  object.Get<MeshCollider>()->mesh = mesh;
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
  // Written as a negation so that a NaN share, from two zero volumes, is turned away too.
  if (!(share >= kSmallestShare) || ReachFrom(plane, object, smaller) < kThinnest) {
    return;
  }

  GiveBodyAndHull(object);
  // Comes after GiveBodyAndHull, because the steps below need a body and hull on both objects.
  const Ref<SceneObject> added = Instantiate(Owner(), object.Parent());
  RigidBody& keptBody = *Get<RigidBody>();
  RigidBody& addedBody = *added->Get<RigidBody>();
  // Read before GiveMesh moves the kept body, as both pieces are placed from it.
  const Pose pose{keptBody.Position(), keptBody.Rotation()};
  GiveMesh(object, pose, std::move(larger));
  GiveMesh(*added, pose, std::move(smaller));

  if (Get<CutMassSharer>()) {
    // The share is the smaller piece's: volumes 3 and 1 give 0.25, so a mass of 10 becomes 2.5 and
    // 7.5.
    addedBody.mass = keptBody.mass * share;
    keptBody.mass -= addedBody.mass;
  }
  const Vec3 away = frontIsSmaller ? plane.normal : -plane.normal;
  addedBody.SetVelocity(keptBody.Velocity() + away * partingSpeed);
  // The axis lies across up and away, so the top leans away; a level cut gives a zero axis and no
  // spin.
  addedBody.SetAngularVelocity(keptBody.AngularVelocity() + Cross(kUp, away) * partingSpin);

  if (report) {
    report({Owner(), added});
  }
}
