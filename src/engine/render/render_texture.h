#pragma once

#include "engine/render/gpu/render_target.h"
#include "engine/render/texture.h"

/// A texture that a camera or a blit draws into. It starts transparent, and stays so while nothing can draw.
class RenderTexture : public Texture {
 public:
  /// A camera needs depth; a blit does not.
  RenderTexture(int width, int height, bool hasDepth = true);

  int Width() const override { return width; }
  int Height() const override { return height; }
  /// What has been drawn into it.
  Bitmap Read() const;

  void Bind() const override;
  /// For the renderer.
  RenderTarget& Target() { return target; }

 private:
  int width;
  int height;
  mutable RenderTarget target;
};
