/*
 * Pairs the sub-meshes of a mesh with materials and hands them to the draw list. The materials
 * come either from the single `material` or from the list: Materials() reads whichever applies,
 * and EditMaterials() first folds the single one into the list, so changes go through it.
 * `ownsMaterials` records whether the list has already been replaced by copies.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

void MeshRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Value("mesh", mesh);
  fields.Value("materials", materials);
  fields.Value("material", material);
  fields.Value("tint", tint);
  fields.Value("shadowMode", shadowMode);
}

void MeshRenderer::Draw(DrawList& list) {
  const auto used = Materials();
  if (!mesh || used.empty()) {
    return;
  }
  const Bounds bounds = WorldBounds();
  if (bounds.extents == Vec3(0) || !list.GetView().MaySee(bounds)) {
    return;
  }
  const int materialCount = static_cast<int>(used.size());
  // With more materials than sub-meshes, the same surface is drawn more than once, and the passes
  // have to coincide.
  const MeshDetail detail = materialCount > mesh->SubMeshCount() ? MeshDetail::Exact : MeshDetail::AsNeeded;
  // Three sub-meshes with two materials use materials 0, 1 and 1. One sub-mesh with two materials
  // is drawn at index 0 and again at index 1, which the mesh lacks and so answers with all its
  // triangles. An empty slot draws nothing.
  for (int index = 0; index < std::max(materialCount, mesh->SubMeshCount()); ++index) {
    if (const auto& chosen = used[std::min(index, materialCount - 1)]) {
      list.AddMesh(*mesh, index, *chosen, Owner()->LocalToWorld(), tint, bounds.center, detail);
    }
  }
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner()->LocalToWorld());
}

std::span<const std::shared_ptr<Material>> MeshRenderer::Materials() const {
  return material ? std::span(&material, 1) : std::span(materials);
}

MeshRenderer::MaterialList& MeshRenderer::EditMaterials() {
  if (material) {
    // The exchange leaves `material` null, so that Materials() reads the list from here on.
    materials = {std::exchange(material, nullptr)};
  }
  return materials;
}

MeshRenderer::MaterialList MeshRenderer::SharedMaterials() const {
  return {Materials().begin(), Materials().end()};
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return Materials().empty() ? nullptr : Materials().front();
}

void MeshRenderer::SetSharedMaterials(MaterialList value) {
  EditMaterials() = std::move(value);
  // The new materials may be in use elsewhere, so the next OwnMaterials() must copy again.
  ownsMaterials = false;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
  SetSharedMaterials(value ? MaterialList{std::move(value)} : MaterialList{});
}

const MeshRenderer::MaterialList& MeshRenderer::OwnMaterials() {
  if (!ownsMaterials) {
    for (std::shared_ptr<Material>& slot : EditMaterials()) {
      slot = slot ? slot->Copy() : nullptr;
    }
    ownsMaterials = true;
  }
  return materials;
}

Material& MeshRenderer::OwnMaterial() {
  // Checked first, since the list may be empty or its first slot null.
  if (!SharedMaterial()) {
    throw EngineFault(Owner()->Path() + " has no material");
  }
  return *OwnMaterials().front();
}

// On a mesh of 3 sub-meshes, appending B to {A} gives {A, A, A, B}, and B at index 3 draws the
// whole mesh.
void MeshRenderer::AppendMaterial(std::shared_ptr<Material> appended) {
  MaterialList& list = EditMaterials();
  // Otherwise the new material would take over the sub-meshes that the last one has been serving.
  while (mesh && !list.empty() && std::ssize(list) < mesh->SubMeshCount()) {
    list.push_back(list.back());
  }
  list.push_back(std::move(appended));
}

void MeshRenderer::RemoveLastMaterial() {
  if (!EditMaterials().empty()) {
    materials.pop_back();
  }
}
