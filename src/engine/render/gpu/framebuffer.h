#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl_object.h"

/// Something to draw into. With no samples its colour is a texture; with samples it must be resolved into
/// another before it can be used. Colours in it are premultiplied by their alpha.
class Framebuffer {
 public:
  struct Format {
    int width = 0;
    int height = 0;
    int samples = 0;
    bool hasDepthAndStencil = true;

    bool operator==(const Format&) const = default;
  };

  /// A texture that holds colours of this size as a framebuffer without samples does, and is left bound.
  static GlObject ColorTextureOf(const Format& format);

  /// Draws go here from now on. It is made anew, and transparent, if it was not of this format.
  void Bind(const Format& wanted);
  bool Exists() const { return static_cast<bool>(framebuffer); }
  unsigned ColorTexture() const { return color.Name(); }

  /// Copies the colours into another of the same size, and leaves that one bound.
  void ResolveInto(const Framebuffer& target) const;
  /// Copies the colours into the window, with the bottom left corner at (x, y).
  void CopyToWindow(int x, int y) const;
  /// Copies the colours into a texture of the same size, and leaves that one bound. Only without samples.
  void CopyIntoTexture(unsigned texture) const;
  /// The colours, with straight alpha. Only without samples.
  Bitmap Read() const;

 private:
  void Create();
  void CopyTo(unsigned target, int x, int y) const;

  Format format;
  GlObject framebuffer;
  GlObject color;
  GlObject depthAndStencil;
};
