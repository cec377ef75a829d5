/*
 * Gives two materials the same moving clip plane with opposite signs. OnCreate swaps in the pot's
 * own copies, and OnAfterFrame then sends them the plane each frame, after the frame's movement.
 */
#include "level/ingredients/stations/melt_clipping_plane.h"

#include "engine/render/mesh_renderer.h"

void MeltClippingPlane::Describe(Fields& fields) {
  fields.Value("planeTransform", planeTransform);
  fields.Value("ingredientMat", ingredientMat);
  fields.Value("contentMat", contentMat);
}

void MeltClippingPlane::OnCreate() {
  // Every pot on the shelf shares the authored materials; clipping those, each pot would cut the others.
  TakeOwnCopy(ingredientMat);
  TakeOwnCopy(contentMat);
}

void MeltClippingPlane::TakeOwnCopy(std::shared_ptr<Material>& material) {
  const std::shared_ptr<Material> shared = material;
  for (const Ref<MeshRenderer>& renderer : Owner()->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (shared && renderer->SharedMaterial() == shared) {
      material = renderer->OwnMaterials().front();
      return;
    }
  }
}

void MeltClippingPlane::OnAfterFrame() {
  const Vec3 normal = planeTransform->Up();
  // The plane as normal and offset: facing up at height 2 it is (0, 1, 0, -2), so a point at
  // height 3 gives 3 - 2 = 1.
  const Vec4 plane(normal, -Dot(normal, planeTransform->Position()));
  if (ingredientMat) {
    ingredientMat->SetVector("_Plane", -plane);
  }
  if (contentMat) {
    contentMat->SetVector("_Plane", plane);
  }
}
