#pragma once

#include "engine/render/gpu/framebuffer.h"

/// A picture on the GPU, and the multisampled buffer that antialiased drawing passes through on its way
/// there.
class RenderTarget {
 public:
  void Configure(int width, int height, bool hasDepth);
  Vec2 Size() const { return {format.width, format.height}; }

  /// Draws go here from now on: straight into the picture if `samples` is 0.
  void BeginDrawing(int samples);
  /// Brings multisampled drawing into the picture. Later draws go straight there.
  void Resolve();

  void BindAsTexture() const;
  void CopyToWindow(int x, int y) const;
  /// Transparent if nothing has been drawn.
  Bitmap Read() const;

 private:
  Framebuffer::Format format;
  Framebuffer picture;
  Framebuffer multisampled;
  bool unresolved = false;
};
