/*
 * Drawing lands in `picture`, by way of `multisampled` when samples are asked for, and reaches
 * shaders only through the separate copy `shown`. Resolve has to run before CopyToWindow or Read,
 * since both take `picture` as it stands.
 */
#include "engine/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

void RenderTarget::Configure(int width, int height, bool hasDepth) {
  const Framebuffer::Format wanted{.width = width, .height = height, .hasDepthAndStencil = hasDepth};
  if (wanted != format) {
    // Its copy would no longer fit.
    shown = {};
  }
  format = wanted;
}

void RenderTarget::BeginDrawing(int samples) {
  picture.Bind(format);
  unresolved = samples > 0;
  if (unresolved) {
    Framebuffer::Format withSamples = format;
    withSamples.samples = samples;
    // Bound after the picture, so that this buffer takes the draws until Resolve brings them
    // across.
    multisampled.Bind(withSamples);
  }
}

void RenderTarget::Resolve() {
  if (unresolved) {
    multisampled.ResolveInto(picture);
    unresolved = false;
  }
}

void RenderTarget::ShowToShaders() {
  Resolve();
  if (!picture.Exists()) {
    return;
  }
  // Made on first use and then written over at each showing, until Configure drops it for a new
  // format.
  if (!shown) {
    shown = Framebuffer::ColorTextureOf(format);
  }
  picture.CopyIntoTexture(shown.Name());
}

void RenderTarget::BindAsTexture() const {
  if (shown) {
    glBindTexture(GL_TEXTURE_2D, shown.Name());
    return;
  }
  // With no texture bound a shader would read opaque black.
  static const Texture transparent(Bitmap(1, 1));
  transparent.Bind();
}

void RenderTarget::CopyToWindow(int x, int y) const {
  if (picture.Exists()) {
    picture.CopyToWindow(x, y);
  }
}

Bitmap RenderTarget::Read() const {
  return picture.Exists() ? picture.Read() : Bitmap(format.width, format.height);
}
