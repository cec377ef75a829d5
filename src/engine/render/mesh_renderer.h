#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// What a renderer asks for. The game's shadows are blobs, so none of these changes the picture.
enum class ShadowMode { Off, On, TwoSided, ShadowsOnly };

/// Draws a mesh at its object, each sub-mesh with the material at its position in the list. The last
/// material also serves any further sub-meshes, and each further material draws the whole mesh again.
class MeshRenderer : public Drawable {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
  /// In world space; a point at the object when there is no mesh.
  Bounds WorldBounds() const;

  /// The materials as they are, which other renderers may be using too.
  MaterialList SharedMaterials() const;
  /// The first, if any.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterials(MaterialList value);
  /// It becomes the only one.
  void SetSharedMaterial(std::shared_ptr<Material> value);

  /// The materials, first replaced by copies that only this renderer uses, unless they already are.
  const MaterialList& OwnMaterials();
  /// The first of those. A fault if there is none.
  Material& OwnMaterial();

  /// Draws the whole mesh once more, with this material.
  void AppendMaterial(std::shared_ptr<Material> appended);
  void RemoveLastMaterial();

  /// Multiplies the colour of every material, without the need for copies.
  Color tint = kWhite;
  ShadowMode shadowMode = ShadowMode::On;

 private:
  std::span<const std::shared_ptr<Material>> Materials() const;
  MaterialList& EditMaterials();

  std::shared_ptr<Mesh> mesh;
  MaterialList materials;
  /// Authored in place of the list, which lets a template override what its model brought.
  std::shared_ptr<Material> material;
  bool ownsMaterials = false;
};
