/*
 * Drives a real window from outside, with mouse and key actions sent to a virtual display, and
 * checks what reaches Screen and Input. Actions arrive after a delay, so each is followed by
 * RunUntil, which runs frames until the expected state shows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/virtual_display.h"

namespace {

/// A real window on a virtual X display of 800 by 600, worked by a virtual mouse and keyboard.
class DesktopWindow : public testing::Test {
 protected:
  static void Do(const std::string& actions) { VirtualDisplay::Do(actions); }

  // Gives up after 2000 frames of 5 ms, at least ten seconds. The condition is asked once in each
  // frame, so a press that lasts a single frame is not missed.
  bool RunUntil(bool (*condition)()) {
    for (int frame = 0; frame < 2000; ++frame) {
      window.PollEvents();
      Input::BeginFrame();
      if (condition()) {
        return true;
      }
      usleep(5000);
    }
    return false;
  }

  // Declared before the window, which needs a display to open on.
  VirtualDisplay display{800, 600};
  Window window{{.title = "Test"}};
};

TEST_F(DesktopWindow, FitsTheDisplayAndTakesMouseAndKeysAfterAResize) {
  EXPECT_LT(Screen::Height(), 600);
  EXPECT_NEAR(Screen::Aspect(), 9.0 / 16, 0.01);

  Do("search --sync --name ^Test$ windowmove %1 0 0 windowsize %1 700 400 windowfocus %1");
  // The picture is centred in the 700 pixels: (700 - 300) / 2 = 200.
  ASSERT_TRUE(RunUntil([] { return Screen::Viewport() == PixelRect{200, 0, 300, 400}; }));

  Do("mousemove 350 100 click 1");
  ASSERT_TRUE(RunUntil(Input::PointerPressed));
  // Positions count from the viewport's lower left: 350 - 200 = 150 and 400 - 100 = 300.
  EXPECT_EQ(Input::PointerPosition(), Vec2(150, 300));
  EXPECT_TRUE(RunUntil(Input::PointerReleased));

  Do("mousemove 350 100 mousedown 1");
  ASSERT_TRUE(RunUntil(Input::PointerPressed));
  Do("mousemove 790 590 mouseup 1");
  EXPECT_TRUE(RunUntil(Input::PointerReleased)) << "released outside the window";
  EXPECT_TRUE(RunUntil([] { return Input::TouchCount() == 0; }));

  // Button 4 is the wheel turned up in X, and it shows as a pinch of two touches.
  Do("mousemove 350 100 click 4");
  EXPECT_TRUE(RunUntil([] { return Input::TouchCount() == 2 && Input::WheelNotches() > 0; }));
  Do("key Escape");
  EXPECT_TRUE(RunUntil([] { return Input::KeyPressed(Key::Back); }));
}

}  // namespace
