#pragma once

#include <optional>

#include "engine/platform/screen.h"
#include "foundation/input/generic_joystick.h"
#include "foundation/movement/movement_push_controller.h"

/// A sample walker that the player steers with a joystick: up on the screen is forward.
class PlayerControllerTopDownExample : public MovementPushController {
 private:
  void OnFirstFrame() override { joystick.emplace(0.1f * Screen::Height()); }
  void OnFrame() override { joystick->Update(); }

  void OnPhysicsStep() override {
    const Vec3 output = joystick->JoystickOutput();
    Move({output.x, 0, output.y});
  }

  std::optional<GenericJoystick> joystick;
};
