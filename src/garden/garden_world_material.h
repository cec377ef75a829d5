#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Material;
class Texture;

/// Gives its object's renderer the look of the current world. Each list is empty, or has an entry for each.
class GardenWorldMaterial : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  std::vector<std::shared_ptr<Material>> materials;
  /// Whether the changes go to the material itself, rather than to this renderer's copy.
  bool sharedMaterial = false;
  std::vector<Color> colors;
  std::string colorName = "_Color";
  std::vector<std::shared_ptr<Texture>> textures;
  std::string textureName = "_MainTex";
};
