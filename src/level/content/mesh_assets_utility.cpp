/*
 * Rebuilds the generated part of a model. GetMeshData sorts the meshes of a source object by
 * renderer name, and EnsureMeshes turns the result into one child per mesh under two holders. The
 * steps reuse what the caller passes in and create only what is missing, so they can run again
 * after the source changes. The caller has to keep the handles and lists between runs, because an
 * empty handle leads to a new holder.
 */
#include "level/content/mesh_assets_utility.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/common/transform_extensions.h"
#include "foundation/common/unselect.h"
#include "foundation/triggers/trigger_3d.h"
#include "level/content/mesh_object.h"

using Utility = MeshAssets::Utility;

Ref<SceneObject> Utility::EnsureTransform(const std::string& tName, Ref<SceneObject> t,
                                          Ref<SceneObject> parent, Vec3 localPos, bool addUnselect) {
  t = EnsureTransformSimple(tName, t, parent, addUnselect);
  // The pose is set after parenting, because a local position is measured from the parent.
  TransformExtensions::ResetLocal(t, localPos);
  return t;
}

Ref<SceneObject> Utility::EnsureTransformSimple(const std::string& tName, Ref<SceneObject> t,
                                                Ref<SceneObject> parent, bool addUnselect) {
  // `tName` serves only for a new object; an existing one keeps its name. `t` is the caller's
  // handle passed by value, so the caller must store the result.
  if (!t) {
    t = SceneObject::Create(tName);
  }
  t->SetParent(parent);
  if (addUnselect) {
    EnsureUnselectOnChildren(t);
  }
  return t;
}

void Utility::EnsureUnselectOnChildren(Ref<SceneObject> t) {
  // GetOrAdd keeps a repeated run from adding a second Unselect to the same object.
  const auto mark = [](Ref<SceneObject> object) { object->GetOrAdd<Unselect>(); };
  mark(t);
  TransformExtensions::ActionOnChildren(t, mark, true);
}

void Utility::EnsureMeshes(const MeshData& md, std::vector<Ref<MeshObject>>& meshObjects,
                           std::vector<Ref<MeshCollider>>& colliders, Ref<SceneObject>& meshesTransform,
                           Ref<SceneObject>& collidersTransform, Ref<SceneObject> transform,
                           const std::shared_ptr<Material>& mat) {
  EnsureMeshes("Meshes", "MeshObject", md.meshes, meshObjects, meshesTransform, transform,
               [&mat](Ref<MeshObject> object, const auto& mesh) { SetupMeshObject(object, mesh, mat); });
  // Each holder is moved to the front in its turn, so the colliders, done last, end at index 0 and
  // the meshes at index 1.
  EnsureMeshes("Colliders", "MeshCollider", md.colliderMeshes, colliders, collidersTransform, transform,
               [](Ref<MeshCollider> collider, const auto& mesh) { SetupCollider(collider, mesh, false); });
}

void Utility::SetupCollider(Ref<MeshCollider> col, std::shared_ptr<Mesh> mesh, bool altLayer) {
  col->mesh = std::move(mesh);
  col->Owner()->SetLayer(Layers::IndexOf(altLayer ? "DefaultAlt" : "Default"));
  TransformExtensions::ResetLocal(col->Owner());
}

void Utility::SetupTrigger3D(Ref<Trigger3D> trigger, std::shared_ptr<Mesh> mesh) {
  const Ref<MeshCollider> collider = trigger->EnsureCollider<MeshCollider>();
  collider->convex = true;
  collider->isTrigger = true;
  collider->mesh = std::move(mesh);
  TransformExtensions::ResetLocal(collider->Owner());
}

void Utility::SetupMeshObject(Ref<MeshObject> mObj, std::shared_ptr<Mesh> mesh,
                              std::shared_ptr<Material> mat) {
  mObj->SetMesh(std::move(mesh));
  mObj->SetMaterial(std::move(mat));
  TransformExtensions::ResetLocal(mObj->Owner());
}

MeshAssets::MeshData Utility::GetMeshData(Ref<SceneObject> g) {
  if (!g) {
    // Given this empty result, EnsureMeshes removes the generated children but keeps the two
    // holders.
    return {};
  }
  const std::vector<Ref<MeshRenderer>> renderers = g->GetAllInChildren<MeshRenderer>();
  // The two name tests are independent: "MeshCollider_1" lands in both lists, and "Rock" in
  // neither.
  return {g->Name(), GetMeshesFromMeshFilters("Mesh", renderers),
          GetMeshesFromMeshFilters("Collider", renderers)};
}

Utility::Meshes Utility::GetMeshesFromMeshFilters(const std::string& meshName,
                                                  const std::vector<Ref<MeshRenderer>>& mfs) {
  Meshes meshes;
  for (const Ref<MeshRenderer>& renderer : mfs) {
    if (Contains(renderer->Name(), meshName)) {
      meshes.push_back(renderer->GetMesh());
    }
  }
  return meshes;
}
