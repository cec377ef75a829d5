/*
 * Lets a render target be read and bound like any other texture.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

// A width or height below 1 becomes 1. `this->` below picks these clamped members over the
// parameters.
RenderTexture::RenderTexture(int width, int height, bool hasDepth)
    : Texture(Bitmap()), width(std::max(width, 1)), height(std::max(height, 1)) {
  target.Configure(this->width, this->height, hasDepth);
}

Bitmap RenderTexture::Read() const {
  return target.Read();
}

void RenderTexture::Bind() const {
  target.BindAsTexture();
}
