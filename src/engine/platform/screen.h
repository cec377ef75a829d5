#pragma once

#include "engine/core/bounds.h"
#include "engine/core/maths.h"

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// The game's picture, in drawable pixels. It is always portrait, from 3:4 to 9:21: a window of any other
/// shape shows it centred between bars. It is 540 by 960 until it is told otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  /// Width divided by height.
  static float Aspect();
  /// The part of the picture that no notch or rounded corner hides. In a window, all of it.
  static Rect SafeArea();
  /// Drawable pixels to the inch.
  static float Dpi();

  /// Where the picture lies in the window's drawable.
  static PixelRect Viewport();
  /// The whole drawable, bars included.
  static PixelRect Drawable();

  /// Fits the picture into a drawable of this size.
  static void SetDrawableSize(int width, int height);
  static void SetDpi(float dpi);
};
