#pragma once

#include "foundation/input/authored_event.h"

/// A joystick that appears wherever the pointer is pressed, and whose middle trails it at `maxDistance`
/// pixels. Its owner calls `Update` once a frame.
class GenericJoystick {
 public:
  explicit GenericJoystick(float maxDistance) : maxDistance(maxDistance) {}
  virtual ~GenericJoystick() = default;

  virtual void Update();

  virtual Vec3 JoystickCenter() const { return joystickCenter; }
  virtual Vec3 JoystickPosition() const { return joystickPosition; }
  /// Of length 1 at most.
  virtual Vec3 JoystickOutput() const;

  AuthoredEvent<> OnInputDown;
  // These carry the x and y of the output.
  AuthoredEvent<Vec2> OnInputHold;
  AuthoredEvent<Vec2> OnInputUp;
  float maxDistance;

 protected:
  virtual void SetJoystickCenter(Vec3 value) { joystickCenter = value; }
  virtual void SetJoystickPosition(Vec3 value) { joystickPosition = value; }
  virtual Vec3 InputPosition();
  virtual void InputDown(Vec3 inputPos);
  virtual void InputHold(Vec3 inputPos);
  virtual void InputUp(Vec3 inputPos);

 private:
  Vec3 joystickCenter;
  Vec3 joystickPosition;
};
