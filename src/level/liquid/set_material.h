#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

/// Names an egg's renderer and the material meant for it. It does nothing by itself.
class SetMaterial : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Value("egg", egg);
    fields.Value("eggMaterialName", eggMaterialName);
  }

  /// Loaded on first use.
  const std::shared_ptr<Material>& EggMaterial() {
    if (!eggMaterial) {
      eggMaterial = Material::Load(eggMaterialName);
    }
    return eggMaterial;
  }

  Ref<MeshRenderer> egg;
  std::string eggMaterialName = "Prop";

 private:
  std::shared_ptr<Material> eggMaterial;
};
