#pragma once

#include <vector>

#include "engine/platform/input.h"

/// Acts out turns of the mouse wheel as two fingers, one above the other, that come down in one frame, spread
/// or close in the next and lift in the third. What is turned meanwhile makes another pinch, after a frame
/// without fingers.
class WheelPinch {
 public:
  /// Moves on by a frame in which the wheel turned by `notches`.
  void Advance(float notches, Vec2 pointer, float screenHeight);

  bool IsActive() const { return !touches.empty(); }
  const std::vector<Touch>& Touches() const { return touches; }

 private:
  void Begin(Vec2 centre, float screenHeight);
  void Spread(float screenHeight);
  void Lift();

  float waitingNotches = 0;
  std::vector<Touch> touches;
};
