/*
 * Names the fields of a liquid's look, so that styles can be described as part of the ColorStyles
 * asset.
 */
#include "level/liquid/ingredient_textures.h"

#include "engine/render/texture.h"

void IngredientTextures::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("diffuse", diffuse);
  fields.Value("smoothness", smoothness);
  fields.Value("metallic", metallic);
  fields.Value("glitter", glitter);
  fields.Value("glitterColor", glitterColor);
  fields.Value("tex", tex);
}
