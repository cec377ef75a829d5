/*
 * Creates an OpenGL framebuffer on demand and copies its colours to other framebuffers, the
 * window, a texture or memory. Bind compares the wanted format with the present one and calls
 * Create when they differ or when the old objects went with their context. The copies change the
 * framebuffer bindings and do not restore them, so Bind is needed again before drawing here.
 */
#include "engine/render/gpu/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

// Attaches to whichever framebuffer is bound, so Create binds the new one first. Zero samples
// gives ordinary storage, which is how depth is held beside a colour texture.
GlObject AttachRenderbuffer(const Framebuffer::Format& format, GLenum storage, GLenum attachment) {
  GlObject buffer(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.width, format.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

GlObject AttachTexture(const Framebuffer::Format& format) {
  GlObject texture = Framebuffer::ColorTextureOf(format);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  return texture;
}

void DivideByAlpha(Pixel& pixel) {
  // At alpha 0 there is nothing to divide by, and at 255 straight and premultiplied colours are
  // the same.
  if (pixel.a == 0 || pixel.a == 255) {
    return;
  }
  // Adding half the divisor rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
  // A channel greater than its alpha, which additive blending can leave, is held at 255.
  for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
  }
}

}  // namespace

GlObject Framebuffer::ColorTextureOf(const Format& format) {
  GlObject texture(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.width, format.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Framebuffer::Bind(const Format& wanted) {
  if (!Exists() || format != wanted) {
    format = wanted;
    Create();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, format.width, format.height);
}

void Framebuffer::Create() {
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  color =
      format.samples > 0 ? AttachRenderbuffer(format, GL_RGBA8, GL_COLOR_ATTACHMENT0) : AttachTexture(format);
  // Assigning an empty object lets go of a depth buffer that an earlier format had.
  depthAndStencil = format.hasDepthAndStencil
                        ? AttachRenderbuffer(format, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT)
                        : GlObject();
  // Only the colours are cleared here. New depth and stencil storage has undefined contents until
  // it is cleared.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::ResolveInto(const Framebuffer& target) const {
  CopyTo(target.framebuffer.Name(), 0, 0);
}

void Framebuffer::CopyToWindow(int x, int y) const {
  CopyTo(0, x, y);
}

void Framebuffer::CopyIntoTexture(unsigned texture) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBindTexture(GL_TEXTURE_2D, texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, format.width, format.height);
}

void Framebuffer::CopyTo(unsigned target, int x, int y) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Both rectangles have the same size, as a blit from a multisampled buffer requires. That blit
  // is also what resolves the samples.
  glBlitFramebuffer(0, 0, format.width, format.height, x, y, x + format.width, y + format.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
  Bitmap bitmap(format.width, format.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  // OpenGL delivers the bottom row first.
  glReadPixels(0, 0, format.width, format.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  std::ranges::for_each(bitmap.Pixels(), DivideByAlpha);
  return bitmap;
}
