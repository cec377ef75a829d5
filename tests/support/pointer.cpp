/*
 * Turns taps and drags into pointer events, each followed by a frame that lets the game react
 * before the next.
 */
#include "support/pointer.h"

#include "engine/frame.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"

namespace {

void Send(InputEvent event) {
  Input::Push(std::move(event));
  RunFrame(1.0 / 60, false);
}

}  // namespace

Vec2 ScreenCenterOf(Ref<SceneObject> object) {
  return object->Get<UiRect>()->ScreenRect().Center();
}

void TapAt(Vec2 pixel) {
  DragAcross(pixel, pixel, 0);
}

void TapOn(Ref<SceneObject> object) {
  TapAt(ScreenCenterOf(object));
}

// Ten frames make ten moves, the last one at `to`, and twelve frames run in all. With none the
// loop, and its division, is skipped, which is how TapAt taps.
void DragAcross(Vec2 from, Vec2 to, int frames) {
  Send(InputEvent::PointerDown(from));
  for (int step = 1; step <= frames; ++step) {
    Send(InputEvent::PointerMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames))));
  }
  Send(InputEvent::PointerUp(to));
}
