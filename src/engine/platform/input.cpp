/*
 * Turns queued events into a picture of the input that stays the same for a whole frame. `Push`
 * only queues; `BeginFrame` clears what belonged to the last frame, then applies events in order
 * until one would hide a change the game has not seen. Mouse and touches share one list of
 * fingers, from which the held state is worked out, and presses and releases come from comparing a
 * frame with the one before. A pinch made with the wheel stands in while no finger is listed.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/platform/screen.h"
#include "engine/platform/wheel_pinch.h"

namespace {

using Type = InputEvent::Type;
using Keys = std::bitset<static_cast<size_t>(Key::Back) + 1>;

/// The held mouse button is a finger like any other, under a number that no real finger has.
constexpr int64_t kMouseFinger = -1;

// A lifted finger stays in `fingers` for the frame in which it ends. `wasHeld` and `keysBefore`
// are the last frame's values of `held` and `keys`.
struct InputState {
  std::deque<InputEvent> queue;
  Vec2 pointer{0, 0};
  bool held = false;
  bool wasHeld = false;
  std::vector<Touch> fingers;
  WheelPinch pinch;
  float notches = 0;
  Keys keys;
  Keys keysBefore;
  std::string text;
};

InputState state;

bool IsPress(const InputEvent& event) {
  return event.type == Type::PointerDown || event.type == Type::TouchDown;
}

int64_t FingerOf(const InputEvent& event) {
  const bool isMouse =
      event.type == Type::PointerMove || event.type == Type::PointerDown || event.type == Type::PointerUp;
  return isMouse ? kMouseFinger : event.finger;
}

// The pointer leads into the vector, so it is good only until a finger is added or erased.
Touch* FindFinger(int64_t finger) {
  const auto found = std::ranges::find(state.fingers, finger, &Touch::finger);
  return found == state.fingers.end() ? nullptr : &*found;
}

bool IsDown(const Touch& touch) {
  return touch.phase != TouchPhase::Ended;
}

/// Whether the event would hide a change that this frame has yet to see.
bool MustWait(const InputEvent& event) {
  switch (event.type) {
    case Type::Wheel:
    case Type::Text:
      // Notches and text add up within a frame, so no event of these kinds can hide another.
      return false;
    case Type::KeyDown:
    case Type::KeyUp:
      // A key changes at most once a frame. If it goes down and up between two frames, the first
      // frame sees it held and the release waits for the next.
      return (state.keys ^ state.keysBefore)[static_cast<size_t>(event.key)];
    default:
      break;
  }
  if (const Touch* touch = FindFinger(FingerOf(event))) {
    return touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended;
  }
  // If one finger lifts and another presses in the same frame, `held` would stay true and the game
  // would see neither a release nor a press. The new press therefore waits a frame, and during a
  // wheel pinch it waits until the pinch is over.
  const bool justReleased = !state.fingers.empty() && std::ranges::none_of(state.fingers, IsDown);
  return IsPress(event) && (justReleased || state.pinch.IsActive());
}

void Press(const InputEvent& event) {
  if (FindFinger(FingerOf(event)) == nullptr) {
    state.fingers.push_back({.finger = FingerOf(event), .position = event.position});
  }
}

void Move(const InputEvent& event, TouchPhase phase) {
  if (Touch* touch = FindFinger(FingerOf(event))) {
    // Several moves in one frame add up: from x 10 to 14 and then 20, the delta is 4 + 6 = 10. A
    // release counts its last stretch in the same way.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = phase;
  } else if (FingerOf(event) == kMouseFinger) {
    state.pointer = event.position;
  }
}

void Apply(const InputEvent& event) {
  switch (event.type) {
    case Type::PointerDown:
    case Type::TouchDown:
      Press(event);
      break;
    case Type::PointerMove:
    case Type::TouchMove:
      Move(event, TouchPhase::Moved);
      break;
    case Type::PointerUp:
    case Type::TouchUp:
      Move(event, TouchPhase::Ended);
      break;
    case Type::Wheel:
      state.notches += event.notches;
      break;
    case Type::KeyDown:
    case Type::KeyUp:
      state.keys[static_cast<size_t>(event.key)] = event.type == Type::KeyDown;
      break;
    case Type::Text:
      state.text += event.text;
      break;
  }
}

void ForgetLastFrame() {
  // Ended fingers must go before the loop below, which would otherwise set them to resting and so
  // bring them back as held.
  std::erase_if(state.fingers, [](const Touch& touch) { return !IsDown(touch); });
  for (Touch& touch : state.fingers) {
    touch.phase = TouchPhase::Resting;
    touch.delta = {0, 0};
  }
  state.wasHeld = state.held;
  state.keysBefore = state.keys;
  state.notches = 0;
  state.text.clear();
}

}  // namespace

Vec2 Input::PointerPosition() {
  return state.pointer;
}

bool Input::PointerPressed() {
  return state.held && !state.wasHeld;
}

bool Input::PointerHeld() {
  return state.held;
}

bool Input::PointerReleased() {
  return !state.held && state.wasHeld;
}

const std::vector<Touch>& Input::Touches() {
  return state.fingers.empty() ? state.pinch.Touches() : state.fingers;
}

float Input::WheelNotches() {
  return state.notches;
}

bool Input::KeyPressed(Key key) {
  return KeyHeld(key) && !state.keysBefore[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key) {
  return state.keys[static_cast<size_t>(key)];
}

bool Input::KeyReleased(Key key) {
  return !KeyHeld(key) && state.keysBefore[static_cast<size_t>(key)];
}

const std::string& Input::TypedText() {
  return state.text;
}

void Input::Push(InputEvent event) {
  state.queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
  return !state.queue.empty();
}

void Input::BeginFrame() {
  // Taken before the clean-up, which may empty the list. A finger that ended in the last frame
  // thus still counts, and keeps the pinch away for one more frame.
  const bool wasTouched = !state.fingers.empty();
  ForgetLastFrame();
  // The first event that has to wait also holds back all those behind it, which keeps them in
  // their order.
  while (!state.queue.empty() && !MustWait(state.queue.front())) {
    Apply(state.queue.front());
    state.queue.pop_front();
  }

  state.held = std::ranges::any_of(state.fingers, IsDown);
  if (!state.fingers.empty()) {
    // The pointer follows the finger that has been listed longest. When that one is dropped, it
    // jumps to the next, and with none left it stays where it was.
    state.pointer = state.fingers.front().position;
  }

  // A pinch keeps a frame away from real fingers, so that the game sees each gesture end.
  if (wasTouched || !state.fingers.empty()) {
    state.pinch = {};
  } else {
    state.pinch.Advance(state.notches, state.pointer, static_cast<float>(Screen::Height()));
  }
}
