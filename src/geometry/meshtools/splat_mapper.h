#pragma once

#include <memory>

#include "engine/core/maths.h"

class Fields;
class Material;
class RenderTexture;
class Shader;
class Texture;

/// Stamps coloured splats, each turned at random, into a texture that a material can show.
class SplatMapper {
 public:
  void Describe(Fields& fields);

  /// Makes an empty map, and gives it; also to `mat`, as its "_Splat". `inTex` is the brush.
  std::shared_ptr<RenderTexture> Init(std::shared_ptr<Material> mat = nullptr,
                                      std::shared_ptr<Texture> inTex = nullptr);
  std::shared_ptr<RenderTexture> Init(Vec2Int size, std::shared_ptr<Material> mat = nullptr,
                                      std::shared_ptr<Texture> inTex = nullptr);
  void NewBrush(std::shared_ptr<Texture> inTex);
  /// The splat is as wide as the map divided by `size`. Does nothing while there is no map.
  void SplatAtCoordinate(Vec2 uvPosition, Color color, float size = 1);
  void Dispose() { splatMap = nullptr; }

  Vec2Int splatMapSize{512, 512};
  std::shared_ptr<Shader> drawShader;

 private:
  std::shared_ptr<Material> drawMaterial;
  std::shared_ptr<RenderTexture> splatMap;
  std::shared_ptr<RenderTexture> splatMapTemp;
};
