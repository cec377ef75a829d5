#pragma once

#include <cstdint>
#include <span>

#include "engine/core/bounds.h"

class Sprite;
struct Glyph;

struct UiVertex {
  Vec2 position;
  Color color = kWhite;
  /// From (0, 0) at the sprite's lower left to (1, 1) at its upper right.
  Vec2 uv{0};
};

/// What a graphic draws with, in its object's own space. Without a sprite, shapes are plain colour.
class Brush {
 public:
  /// For four corners that run clockwise.
  static constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

  virtual ~Brush() = default;

  /// `magnification` is how many units one pixel of the sprite covers.
  virtual void AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                            const Sprite* sprite = nullptr, float magnification = 1) = 0;
  /// A character at `origin` on the baseline, its shape grown by `grow` units all round.
  virtual void AddGlyph(const Glyph& glyph, Vec2 origin, float fontSize, float grow, Color color) = 0;

  void AddRect(const Rect& rect, Color color, const Sprite* sprite = nullptr, const Rect& uv = {0, 0, 1, 1});
};
