#pragma once

#include <memory>
#include <string>

#include "engine/assets/fields.h"

class Texture;

/// The look that an ingredient gives the liquid, and its own particles.
struct IngredientTextures {
  void Describe(Fields& fields);

  std::string name;
  Color diffuse = kClear;
  float smoothness = 0.5f;
  float metallic = 0;
  bool glitter = false;
  Color glitterColor = kClear;
  std::shared_ptr<Texture> tex;
};
