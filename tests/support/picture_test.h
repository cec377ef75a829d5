#pragma once

#include <ostream>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

/// For tests that look at real pixels, through `Renderer::Capture()`. It needs no display.
class PictureTest : public SceneTest {
 protected:
  explicit PictureTest(int width = 540, int height = 960);

  /// Writes build/pictures/NAME.png, to be judged by eye.
  static void Keep(const Bitmap& picture, const std::string& name);

 private:
  Window window;
  Renderer renderer;
};

/// Matches a pixel within a few steps, on each channel, of a colour such as "#FF8000".
testing::Matcher<Pixel> LooksLike(const std::string& hex, int tolerance = 3);

void PrintTo(const Pixel& pixel, std::ostream* out);
