/*
 * Gives the object's camera a square render target on creation and puts that same texture on the
 * liquid's shared material, so what the camera draws becomes that material's input.
 */
#include "level/liquid/liquid_map_camera.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

void LiquidMapCamera::Describe(Fields& fields) {
  fields.Value("liquid", liquid);
  fields.Value("property", property);
  fields.Value("size", size);
}

void LiquidMapCamera::OnCreate() {
  const auto map = std::make_shared<RenderTexture>(size, size);
  Get<Camera>()->target = map;
  liquid->SharedMaterial()->SetTexture(property, map);
}
