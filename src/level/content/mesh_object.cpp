/*
 * Passes mesh, material, stencil and shadow settings on to a renderer that is found or added on
 * first use.
 */
#include "level/content/mesh_object.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

Ref<MeshRenderer> MeshObject::GetMr() {
  if (!mr) {
    mr = Owner()->GetOrAdd<MeshRenderer>();
  }
  return mr;
}

Bounds MeshObject::BoundingBox() {
  return GetMr()->WorldBounds();
}

void MeshObject::SetMesh(std::shared_ptr<Mesh> m) {
  GetMr()->SetMesh(std::move(m));
}

void MeshObject::SetMaterial(std::shared_ptr<Material> mat) {
  GetMr()->SetSharedMaterial(std::move(mat));
  // The stencil and queue were written to the previous materials, so they are written again to the
  // new ones. The flag is needed because 0 is also a value that a caller may set.
  if (hasStencil) {
    SetStencilAndRenderQueue(stencilValue, renderQueueValue);
  }
}

void MeshObject::SetStencilAndRenderQueue(int stencil, int renderQueue) {
  for (const std::shared_ptr<Material>& material : GetMr()->OwnMaterials()) {
    material->renderQueue = renderQueue;
    material->SetFloat("_Stencil", static_cast<float>(stencil));
  }
  stencilValue = stencil;
  renderQueueValue = renderQueue;
  hasStencil = true;
}

void MeshObject::SetShadowMode(ShadowMode mode) {
  GetMr()->shadowMode = mode;
}
