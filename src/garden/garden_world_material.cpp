/*
 * When the object is enabled, looks up the current world's index in each list and applies the
 * material, colour and texture found there to its renderer.
 */
#include "garden/garden_world_material.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/save/player_data.h"

void GardenWorldMaterial::Describe(Fields& fields) {
  fields.Value("materials", materials);
  fields.Value("sharedMaterial", sharedMaterial);
  fields.Value("colors", colors);
  fields.Value("colorName", colorName);
  fields.Value("textures", textures);
  fields.Value("textureName", textureName);
}

void GardenWorldMaterial::OnEnable() {
  const int worldIdx = PlayerData::WorldIdx();
  const Ref<MeshRenderer> r = Get<MeshRenderer>();
  if (HasIndex(materials, worldIdx)) {
    r->SetSharedMaterial(materials[worldIdx]);
  }
  // Taken only after the swap above, so that colour and texture land on the new material. A shared
  // one changes for every renderer that uses it.
  Material& material = sharedMaterial ? *r->SharedMaterial() : r->OwnMaterial();
  if (HasIndex(colors, worldIdx)) {
    material.SetColor(colorName, colors[worldIdx]);
  }
  if (HasIndex(textures, worldIdx)) {
    material.SetTexture(textureName, textures[worldIdx]);
  }
}
