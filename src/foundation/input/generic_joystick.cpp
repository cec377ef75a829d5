/*
 * Feeds the pointer to a floating joystick: each frame runs at most one of press, hold and
 * release, and the output comes from the stored centre and position.
 */
#include "foundation/input/generic_joystick.h"

#include "engine/platform/input.h"

void GenericJoystick::Update() {
  if (Input::PointerPressed()) {
    InputDown(InputPosition());
  } else if (Input::PointerHeld()) {
    InputHold(InputPosition());
  } else if (Input::PointerReleased()) {
    InputUp(InputPosition());
  }
}

Vec3 GenericJoystick::JoystickOutput() const {
  // A stick of no size points nowhere, rather than everywhere at once.
  return maxDistance > 0 ? (JoystickPosition() - JoystickCenter()) / maxDistance : Vec3(0);
}

Vec3 GenericJoystick::InputPosition() {
  return {Input::PointerPosition(), 0};
}

void GenericJoystick::InputDown(Vec3 inputPos) {
  SetJoystickCenter(inputPos);
  SetJoystickPosition(inputPos);
  OnInputDown.Raise();
}

void GenericJoystick::InputHold(Vec3 inputPos) {
  SetJoystickPosition(inputPos);
  // With a maxDistance of 50, the centre at x 0 and the pointer at x 80, the clamped offset is 50
  // and the centre moves to 30. This must precede the output, which reads both.
  SetJoystickCenter(inputPos - ClampLength(inputPos - JoystickCenter(), maxDistance));
  OnInputHold.Raise(Vec2(JoystickOutput()));
}

void GenericJoystick::InputUp(Vec3 /*inputPos*/) {
  // Raised before the reset, which makes the output zero.
  OnInputUp.Raise(Vec2(JoystickOutput()));
  SetJoystickPosition(JoystickCenter());
}
