#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/platform/input_event.h"

enum class TouchPhase { Began, Moved, Resting, Ended };

/// A finger on the screen. It is still listed, as `Ended`, in the frame in which it is lifted.
struct Touch {
  int64_t finger = 0;
  Vec2 position{0, 0};
  /// The movement since the last frame.
  Vec2 delta{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. Positions are pixels from the bottom left of the `Screen`.
///
/// The pointer is the mouse with its primary button, or else the first finger; a held mouse button is also
/// touch 0. The wheel acts as a short two-finger pinch around the pointer, without the button.
/// A button, finger or key changes at most once a frame, so a click shorter than a frame is seen as a press
/// in one frame and a release in the next, each at its own position.
class Input {
 public:
  static Vec2 PointerPosition();
  /// True in the frame in which the button went down.
  static bool PointerPressed();
  /// True from the frame of the press up to, but not in, the frame of the release.
  static bool PointerHeld();
  /// True in the frame in which the button came up.
  static bool PointerReleased();

  /// The fingers in the order in which they came down.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  /// How far the wheel turned in this frame, for lists that scroll.
  static float WheelNotches();

  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);
  /// The UTF-8 text typed in this frame.
  static const std::string& TypedText();

  /// Queues an event for the coming frames.
  static void Push(InputEvent event);
  /// Whether queued events are still waiting for their frame.
  static bool HasQueuedEvents();
  /// Takes this frame's events from the queue. Called once at the start of each frame.
  static void BeginFrame();
};
