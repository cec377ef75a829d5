/*
 * Opens a real window on a virtual display and has a mouse click sent to it from outside, to check
 * the whole way from the window's events to a toggle.
 */
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/frame.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/toggle.h"
#include "support/pointer.h"
#include "support/scene_test.h"
#include "support/virtual_display.h"

namespace {

using ShowcaseWindow = SceneTest;

TEST_F(ShowcaseWindow, AnswersARealMouse) {
  const VirtualDisplay display(800, 1100);
  Window window({.title = "Showcase"});
  const Renderer renderer;
  Scenes::Load("Showcase");
  // With the window at 0, 0 its coordinates are also those of the display.
  VirtualDisplay::Do("search --sync --name ^Showcase$ windowmove --sync %1 0 0");
  window.PollEvents();
  RunFrames(3);
  RunFrame(kFrameSeconds, true);

  const Ref<Toggle> toggle = Scenes::Find<Toggle>();
  const Vec2 point = ScreenCenterOf(toggle->Owner());
  // The display counts y from the top, the engine from the bottom.
  VirtualDisplay::Do(
      Format("mousemove {0} {1} click 1", RoundToInt(point.x), Screen::Height() - RoundToInt(point.y)));
  // The click arrives in its own time, so this polls for at least ten seconds before giving up.
  for (int frame = 0; frame < 2000 && !toggle->IsOn(); ++frame) {
    usleep(5000);
    window.PollEvents();
    RunFrames();
  }
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
