#pragma once

#include <functional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

/// A large texture that is filled bit by bit. Its pixels are kept only on the GPU, and are undefined where
/// nothing has been pasted.
class PatchedTexture : public Texture {
 public:
  explicit PatchedTexture(Vec2Int size) : Texture(Bitmap()), size(size) {}

  int Width() const override { return size.x; }
  int Height() const override { return size.y; }

  /// The patch must fit. It reaches the GPU when the texture is next drawn.
  void Paste(Bitmap patch, Vec2Int corner) { waiting.push_back({std::move(patch), {}, corner}); }
  /// The same for a patch that `make` gives when the texture is next drawn. The patches that wait are made
  /// side by side on several threads, so `make` must not change anything that another may read.
  void Paste(std::function<Bitmap()> make, Vec2Int corner) {
    waiting.push_back({{}, std::move(make), corner});
  }

  void Bind() const override;

 private:
  struct Patch {
    Bitmap pixels;
    /// Empty once the pixels are made.
    std::function<Bitmap()> make;
    Vec2Int corner;
  };

  Vec2Int size;
  mutable std::vector<Patch> waiting;
};
