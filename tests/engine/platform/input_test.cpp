/*
 * Pushes raw events into Input and checks what a game sees frame by frame. Push queues an event,
 * and BeginFrame takes in as many as one frame can show, leaving the rest for later frames. So a
 * test pushes a whole burst first and then reads it back over several frames.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/screen.h"

namespace {

/// Runs a frame, and sums up the pointer: pressed (v), held (_), released (^), and the number of touches.
std::string NextFrame() {
  Input::BeginFrame();
  return std::string(Input::PointerPressed() ? "v" : "") + (Input::PointerHeld() ? "_" : "") +
         (Input::PointerReleased() ? "^" : "") + std::to_string(Input::TouchCount());
}

// Needs two touches in the current frame; the caller checks that.
float Gap() {
  return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position);
}

/// Runs frames as a game that zooms would, and gives the pixels by which the fingers spread in all.
float SpreadOver(int frames) {
  float spread = 0;
  // Empty outside a pinch, so the first frame of each pinch adds nothing, and the jump from one
  // pinch's last gap to the next one's first is not counted.
  std::optional<float> lastGap;
  for (int frame = 0; frame < frames; ++frame) {
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerHeld());
    if (Input::TouchCount() < 2) {
      lastGap.reset();
      continue;
    }
    // The fingers lie on opposite sides of the pointer, so their positions add up to twice its
    // own.
    EXPECT_EQ(Input::Touches()[0].position + Input::Touches()[1].position, 2.0f * Input::PointerPosition());
    spread += Gap() - lastGap.value_or(Gap());
    lastGap = Gap();
  }
  return spread;
}

TEST(Input, ClicksShorterThanAFrameAreEachSeenWhereTheyHappened) {
  for (const float x : {10.0f, 50.0f}) {
    Input::Push(InputEvent::PointerDown({x, 0}));
    Input::Push(InputEvent::PointerMove({x + 1, 0}));
    Input::Push(InputEvent::PointerUp({x + 2, 0}));
    Input::Push(InputEvent::PointerMove({x + 3, 0}));
  }
  // Each click takes two frames although all events came before the first. The move and the
  // release fall into the second, so its delta is 2: from 10 to 12, then from 50 to 52.
  for (const float x : {10.0f, 50.0f}) {
    EXPECT_EQ(NextFrame(), "v_1");
    EXPECT_EQ(Input::PointerPosition().x, x);
    EXPECT_EQ(NextFrame(), "^1");
    EXPECT_EQ(Input::PointerPosition().x, x + 2);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
  }
  EXPECT_EQ(NextFrame(), "0");
  EXPECT_EQ(Input::PointerPosition().x, 53);
}

TEST(Input, ThePointerFollowsTheFirstFingerUntilTheLastIsLifted) {
  Input::Push(InputEvent::TouchDown(7, {10, 10}));
  Input::Push(InputEvent::TouchDown(3, {90, 90}));
  EXPECT_EQ(NextFrame(), "v_2");
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

  Input::Push(InputEvent::TouchMove(3, {95, 90}));
  EXPECT_EQ(NextFrame(), "_2");
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Resting);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);

  Input::Push(InputEvent::TouchUp(7, {10, 10}));
  // A lifted finger still counts in the frame in which it ends, so there are two touches now and
  // one in the next frame. The pointer stays held throughout and passes to finger 3.
  EXPECT_EQ(NextFrame(), "_2");
  EXPECT_EQ(NextFrame(), "_1");
  EXPECT_EQ(Input::PointerPosition(), Vec2(95, 90));

  // A tap by another finger in the same frame is a release and a new press.
  Input::Push(InputEvent::TouchUp(3, {95, 90}));
  Input::Push(InputEvent::TouchDown(8, {1, 1}));
  EXPECT_EQ(NextFrame(), "^1");
  EXPECT_EQ(NextFrame(), "v_1");
}

TEST(Input, AReleaseWithoutAPressIsIgnored) {
  Input::Push(InputEvent::PointerUp({5, 5}));
  Input::Push(InputEvent::TouchUp(1, {5, 5}));
  EXPECT_EQ(NextFrame(), "0");
}

TEST(Input, TheWheelPinchesByTheSameAmountHoweverItsNotchesFall) {
  Input::Push(InputEvent::PointerMove({200, 300}));
  Input::Push(InputEvent::Wheel(1));
  // Six frames are enough for one notch to play out, as the touch count of zero confirms.
  const float notch = SpreadOver(6);
  EXPECT_GT(notch, 0.01f * Screen::Height());
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::Push(InputEvent::Wheel(-1));
  float spread = SpreadOver(2);
  // These notches come while the first is still playing. They must add to it, giving three notches
  // in all, and neither restart nor replace it.
  Input::Push(InputEvent::Wheel(-2));
  spread += SpreadOver(10);
  EXPECT_NEAR(spread, -3 * notch, 0.01f);

  Input::Push(InputEvent::Wheel(-1000));
  EXPECT_LT(SpreadOver(6), 0);
}

TEST(Input, TheWheelAndTheButtonNeverMix) {
  Input::Push(InputEvent::Wheel(1));
  EXPECT_EQ(NextFrame(), "2");
  Input::Push(InputEvent::PointerDown({5, 5}));
  // The press waits until the pinch has ended and one frame without touches has passed.
  for (const char* expected : {"2", "2", "0", "v_1"}) {
    EXPECT_EQ(NextFrame(), expected);
  }
  Input::Push(InputEvent::Wheel(1));
  Input::Push(InputEvent::PointerUp({5, 5}));
  // A notch turned while the button is down is dropped, not kept for later: no pinch follows the
  // release.
  for (const char* expected : {"^1", "0", "0"}) {
    EXPECT_EQ(NextFrame(), expected);
  }
}

TEST(Input, AShortKeystrokeIsAPressThenARelease) {
  Input::Push(InputEvent::KeyDown(Key::Back));
  Input::Push(InputEvent::Text("4"));
  Input::Push(InputEvent::Text("二"));
  // The release is pushed before any frame has run, and still waits for the second frame so that
  // the press is seen. Both texts belong to the first frame, joined in order.
  Input::Push(InputEvent::KeyUp(Key::Back));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
  EXPECT_EQ(Input::TypedText(), "4二");
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyReleased(Key::Back));
  EXPECT_FALSE(Input::KeyHeld(Key::Back));
  EXPECT_EQ(Input::TypedText(), "");
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyReleased(Key::Back));
}

}  // namespace
