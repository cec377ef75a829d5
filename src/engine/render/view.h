#pragma once

#include "engine/core/bounds.h"

class Camera;

/// Where one pass of drawing looks from.
struct View {
  /// The view of the overlay, in which world units are pixels.
  static View OfPixels(Vec2 size);

  /// x and y in pixels from the bottom left; z is the distance in front of the eye.
  Vec3 WorldToPixel(const Vec3& point) const;
  /// The height of the picture in world units, at the distance of the point.
  float SpanAt(const Vec3& point) const;
  /// False only if nothing of the box can be in the picture.
  bool MaySee(const Bounds& box) const;

  /// Null in the overlay.
  const Camera* camera = nullptr;
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  Mat4 viewProjection{1};
  /// In pixels.
  Vec2 size{1};
  bool orthographic = true;
  /// The picture's height in world units: everywhere when orthographic, else at a distance of 1.
  float span = 1;
  /// Multiplies the width of outlines.
  float outlineScale = 1;
};
