/*
 * Paints splats into a render texture that it keeps between calls. Init must come first: it makes
 * the map, a scratch copy of the same size and the material that draws the brush. Each
 * SplatAtCoordinate then redraws the map through that material, so splats build up in the one
 * texture that Init returned.
 */
#include "geometry/meshtools/splat_mapper.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

void SplatMapper::Describe(Fields& fields) {
  fields.Value("splatMapSize", splatMapSize);
  fields.Value("drawShader", drawShader);
}

std::shared_ptr<RenderTexture> SplatMapper::Init(std::shared_ptr<Material> mat,
                                                 std::shared_ptr<Texture> inTex) {
  return Init(splatMapSize, std::move(mat), std::move(inTex));
}

std::shared_ptr<RenderTexture> SplatMapper::Init(Vec2Int size, std::shared_ptr<Material> mat,
                                                 std::shared_ptr<Texture> inTex) {
  if (!drawShader) {
    drawShader = Shader::Load("Unlit/SplatMap");
  }
  // Kept, so that a later Init without a size makes a map of the same size.
  splatMapSize = size;
  splatMap = std::make_shared<RenderTexture>(size.x, size.y, false);
  splatMapTemp = std::make_shared<RenderTexture>(size.x, size.y, false);
  // Each Init starts with a new material, so a brush set earlier is lost unless `inTex` brings
  // one.
  drawMaterial = std::make_shared<Material>(drawShader);
  // The draw overwrites the map instead of blending with it; the old picture comes in as the
  // source of the blit.
  drawMaterial->state.blend = BlendMode::Replace;
  if (mat) {
    mat->SetTexture("_Splat", splatMap);
  }
  if (inTex) {
    NewBrush(std::move(inTex));
  }
  return splatMap;
}

void SplatMapper::NewBrush(std::shared_ptr<Texture> inTex) {
  if (!drawMaterial) {
    throw EngineFault("A SplatMapper takes a brush only after Init");
  }
  drawMaterial->SetTexture("_SplatTex", std::move(inTex));
}

void SplatMapper::SplatAtCoordinate(Vec2 uvPosition, Color color, float size) {
  constexpr float kMostRadians = 6.4f;
  // Init makes the material along with the map, so checking the map covers both. After Dispose
  // this returns early too.
  if (!splatMap) {
    return;
  }
  drawMaterial->SetMainColor(color);
  drawMaterial->SetFloat("_SizeDivisor", size);
  drawMaterial->SetFloat("_Rotation", Random().Float(0, kMostRadians));
  drawMaterial->SetVector("_Coordinate", Vec4(uvPosition, 0, 0));
  // The map can't be read and drawn to in the same blit, so its content goes to the scratch
  // texture first. The result has to land in `splatMap`, the texture that others hold.
  Renderer::Blit(*splatMap, *splatMapTemp);
  Renderer::Blit(*splatMapTemp, *splatMap, drawMaterial.get());
}
