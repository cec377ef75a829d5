/*
 * Turns the pointer's state into one gesture per press. Update passes each frame to InputDown,
 * InputHold and InputUp, which call the handler that fits inputState. Tap and Hold may change the
 * gesture as the press moves or lasts, while a drag or swipe keeps its kind until release. The
 * start position and time are set once per press, and lastInputPos follows the pointer.
 */
#include "foundation/input/generic_input.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"

void GenericInput::Describe(Fields& fields) {
  fields.Value("tapMaxDuration", tapMaxDuration);
  fields.Value("tapMaxDistance", tapMaxDistance);
  fields.Value("useTap", useTap);
  fields.Value("useHold", useHold);
  fields.Value("useDrag", useDrag);
  fields.Value("useSwipe", useSwipe);
  fields.Value("OnTap", OnTap.calls);
  fields.Value("OnTapRelease", OnTapRelease.calls);
  fields.Value("OnHold", OnHold.calls);
  fields.Value("OnHoldEnded", OnHoldEnded.calls);
  fields.Value("OnDrag", OnDrag.calls);
  fields.Value("OnDragEnded", OnDragEnded.calls);
  fields.Value("OnSwipe", OnSwipe.calls);
  fields.Value("OnSwipeEnded", OnSwipeEnded.calls);
  fields.Value("OnInputCancelled", OnInputCancelled.calls);
}

Vec3 GenericInput::InputPos() const {
  return {Input::PointerPosition(), 0};
}

void GenericInput::Update() {
  if (Input::PointerPressed()) {
    InputDown();
  }
  // These checks are separate, so one frame can start, hold and release a press. The state is read
  // afresh each time because a hold may cancel the press, and then no release follows.
  if (inputState != InputState::None && Input::PointerHeld()) {
    InputHold();
  }
  if (inputState != InputState::None && Input::PointerReleased()) {
    InputUp();
  }
}

void GenericInput::InputDown() {
  const InputState first = FirstInUse({InputState::Tap, InputState::Hold, InputState::Swipe});
  inputState = first == InputState::None ? InputState::Drag : first;
  startInputPos = InputPos();
  lastInputPos = startInputPos;
  startInputTime = Clock::Time();
}

void GenericInput::InputHold() {
  const Vec3 pos = InputPos();
  switch (inputState) {
    case InputState::Tap:
      Tap(pos);
      break;
    case InputState::Hold:
      Hold(pos);
      break;
    case InputState::Drag:
      Drag(pos, pos - lastInputPos);
      break;
    case InputState::Swipe:
      Swipe(pos, pos - lastInputPos);
      break;
    case InputState::None:
      break;
  }
  // Moved on only after the handlers, which need the old position to get this frame's movement.
  lastInputPos = pos;
}

void GenericInput::InputUp() {
  const Vec3 pos = InputPos();
  switch (inputState) {
    case InputState::Tap:
      TapRelease(pos);
      break;
    case InputState::Hold:
      HoldEnded(pos);
      break;
    case InputState::Drag:
      DragEnded(pos, pos - lastInputPos);
      break;
    case InputState::Swipe:
      SwipeEnded(pos, pos - lastInputPos);
      break;
    case InputState::None:
      break;
  }
  inputState = InputState::None;
}

void GenericInput::Tap(Vec3 pos) {
  // Distance is tested before time. With the defaults, a press that has moved 6 pixels after 0.3
  // seconds becomes a swipe, while one that stayed within 5 becomes a hold.
  if (Distance(pos, startInputPos) > tapMaxDistance) {
    Become({InputState::Swipe, InputState::Drag}, pos);
  } else if (Clock::Time() > startInputTime + tapMaxDuration) {
    Become({InputState::Hold, InputState::Drag, InputState::Swipe}, pos);
  }
  OnTap.Raise(pos);
}

void GenericInput::Hold(Vec3 pos) {
  // Still measured from where the press began. A drag is preferred here, a swipe in Tap.
  if (Distance(pos, startInputPos) > tapMaxDistance) {
    Become({InputState::Drag, InputState::Swipe}, pos);
  }
  OnHold.Raise(pos);
}

void GenericInput::InputCancelled(Vec3 pos) {
  // Cleared first, so that listeners already see State() as None. Until the next press, Update
  // then skips holding and release.
  inputState = InputState::None;
  OnInputCancelled.Raise(pos);
}

GenericInput::InputState GenericInput::FirstInUse(std::initializer_list<InputState> states) const {
  for (const InputState state : states) {
    if ((state == InputState::Tap && useTap) || (state == InputState::Hold && useHold) ||
        (state == InputState::Drag && useDrag) || (state == InputState::Swipe && useSwipe)) {
      return state;
    }
  }
  return InputState::None;
}

void GenericInput::Become(std::initializer_list<InputState> states, Vec3 pos) {
  inputState = FirstInUse(states);
  if (inputState == InputState::None) {
    InputCancelled(pos);
  }
}
