/*
 * Cuts an object's mesh along a plane and builds a new scene object for each side. The settings
 * come from the object's Sliceable, the cutting is left to SlicesMetadata, and the pieces take
 * over the look, pose and tag of the original, which itself stays in place here. A piece gets a
 * Sliceable of its own, so it can be cut again.
 */
#include "level/ingredients/slicer/slicer.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/ingredients/slicer/sliceable.h"
#include "level/ingredients/slicer/slices_metadata.h"

namespace {

Sliceable& SettingsOf(Ref<SceneObject> object) {
  const Ref<Sliceable> settings = object->Get<Sliceable>();
  if (!settings) {
    throw EngineFault(
        "Cannot slice non sliceable object, add the sliceable script to the object "
        "or inherit from sliceable to support slicing");
  }
  return *settings;
}

template <class... OnDone>
SlicesMetadata ComputeSlice(const Plane& plane, Ref<SceneObject> object, const OnDone&... onDone) {
  const Sliceable& settings = SettingsOf(object);
  const std::shared_ptr<Mesh> mesh = object->Get<MeshRenderer>()->GetMesh();
  // Checked before the mesh is dereferenced below. The object needs a MeshRenderer as well, which
  // is taken for granted here.
  if (!mesh) {
    throw EngineFault(object->Path() + " has no mesh to slice");
  }
  return SlicesMetadata(plane, *mesh, settings.IsSolid(), settings.ReverseWireTriangles(),
                        settings.ShareVertices(), settings.SmoothVertices(), onDone...);
}

// The mesh serves twice, for drawing and as the collider's shape, so both match the cut.
Ref<SceneObject> MakePiece(Ref<SceneObject> original, std::string name, const std::shared_ptr<Mesh>& mesh) {
  const Ref<SceneObject> piece = Slicer::CreateMeshObject(original);
  piece->SetName(std::move(name));
  piece->Get<MeshRenderer>()->SetMesh(mesh);
  Slicer::SetupCollidersAndRigidBodys(piece, mesh, SettingsOf(original).UseGravity());
  return piece;
}

Slicer::Pieces MakePieces(Ref<SceneObject> original, SlicesMetadata& slice) {
  // The positive side comes first. "Carrot" gives "Carrot_positive" and "Carrot_negative", and
  // cutting the first again adds a second suffix, as in "Carrot_positive_negative".
  return {MakePiece(original, Format("{0}_positive", original->Name()), slice.PositiveSideMesh()),
          MakePiece(original, Format("{0}_negative", original->Name()), slice.NegativeSideMesh())};
}

}  // namespace

Slicer::Pieces Slicer::Slice(const Plane& plane, Ref<SceneObject> objectToCut) {
  SlicesMetadata slice = ComputeSlice(plane, objectToCut);
  return MakePieces(objectToCut, slice);
}

// Despite the name, any call of onResult happens before this returns. When the cut reports an
// empty side there is no call at all, so a caller must not wait for one; Slice makes both pieces
// without that test.
void Slicer::AsyncSlice(const Plane& plane, Ref<SceneObject> objectToCut,
                        const std::function<void(const Pieces&)>& onResult) {
  bool missed = false;
  SlicesMetadata slice = ComputeSlice(plane, objectToCut, [&](bool sideIsEmpty) { missed = sideIsEmpty; });
  if (!missed) {
    CallIfSet(onResult, MakePieces(objectToCut, slice));
  }
}

Ref<SceneObject> Slicer::CreateMeshObject(Ref<SceneObject> original) {
  // Read first, because it throws for an object without a Sliceable, and at this point no
  // half-made piece is left in the scene.
  const Fields settings = Fields::Of(SettingsOf(original));
  const Ref<SceneObject> object = SceneObject::Create(original->Name());
  // The materials are shared with the original, not copied, so a change to one of them shows on
  // both.
  object->Add<MeshRenderer>()->SetSharedMaterials(original->Get<MeshRenderer>()->SharedMaterials());
  Fields::Of(*object->Add<Sliceable>()).CopyFrom(settings, std::identity());
  object->SetLocalScale(original->LocalScale());
  object->SetRotation(original->Rotation());
  object->SetPosition(original->Position());
  object->SetTag(original->Tag());
  return object;
}

void Slicer::SetupCollidersAndRigidBodys(Ref<SceneObject> object, std::shared_ptr<Mesh> mesh,
                                         bool useGravity) {
  const Ref<MeshCollider> collider = object->Add<MeshCollider>();
  collider->mesh = std::move(mesh);
  collider->convex = true;
  const Ref<RigidBody> body = object->Add<RigidBody>();
  body->interpolate = true;
  // Gravity follows the original's setting, which is off unless authored otherwise; the piece gets
  // a body either way.
  body->useGravity = useGravity;
}
