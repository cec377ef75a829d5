/*
 * Resolves a stored name to its catalogue entry through the static lookups of the asset classes.
 */
#include "level/content/content_ids.h"

#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/liquid/color_styles.h"

Ref<IngredientBase> IngredientId::Ingredient() const {
  return LevelAssets::GetIngredient(name);
}

const IngredientGroup* IngredientGroupId::IngredientGroup() {
  // The replacement stays in the id, so later reads find the group directly. With no groups at
  // all, at(0) throws.
  if (!LevelAssets::GetIngredientGroup(name)) {
    name = LevelAssets::IngredientGroupNames().at(0);
  }
  return LevelAssets::GetIngredientGroup(name);
}

const IngredientTextures* IngredientTextureId::IngredientTexture() const {
  return ColorStyles::GetIngredientTexture(name);
}

Ref<Wand> WandId::Wand() const {
  return MeshAssets::GetWand(name);
}
