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

  /// Hands what has been drawn to the shaders that read the picture as a texture.
  void ShowToShaders();
  /// What was last shown to shaders, or transparent.
  void BindAsTexture() const;
  void CopyToWindow(int x, int y) const;
  /// Transparent if nothing has been drawn.
  Bitmap Read() const;

 private:
  Framebuffer::Format format;
  Framebuffer picture;
  Framebuffer multisampled;
  /// A copy of the picture. A software renderer waits for all the drawing that it holds, before it goes on,
  /// whenever a shader is given a texture that any of it draws into, and that splits the screen's picture.
  GlObject shown;
  bool unresolved = false;
};
