/*
 * Holds the drawable's size, the picture's place in it and the display's density as state shared
 * by the whole program, which the setters replace.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace {

PixelRect drawable{0, 0, 540, 960};
PixelRect viewport = drawable;
float dotsPerInch = 96;

}  // namespace

int Screen::Width() {
  return viewport.width;
}

int Screen::Height() {
  return viewport.height;
}

Vec2 Screen::Size() {
  return Vec2(viewport.width, viewport.height);
}

float Screen::Aspect() {
  return Size().x / Size().y;
}

Rect Screen::SafeArea() {
  return {0, 0, Size().x, Size().y};
}

float Screen::Dpi() {
  return dotsPerInch;
}

PixelRect Screen::Viewport() {
  return viewport;
}

PixelRect Screen::Drawable() {
  return drawable;
}

void Screen::SetDrawableSize(int width, int height) {
  drawable = {0, 0, std::max(width, 1), std::max(height, 1)};
  // Multiplying before dividing keeps the ratios exact in whole numbers. A 1920 by 1080 drawable
  // gives a picture of 810 by 1080 at x 555.
  viewport.width = std::clamp(drawable.height * 3 / 4, 1, drawable.width);
  viewport.height = std::min(drawable.width * 21 / 9, drawable.height);
  viewport.x = (drawable.width - viewport.width) / 2;
  viewport.y = (drawable.height - viewport.height) / 2;
}

void Screen::SetDpi(float dpi) {
  dotsPerInch = dpi;
}
