/*
 * Plays a wheel turn as a small state machine, stepped once per `Advance`. The phase of the first
 * touch is the state: no touches, `Began`, `Moved`, `Ended`, then none again. Notches gather in
 * `waitingNotches` until `Spread` uses them up.
 */
#include "engine/platform/wheel_pinch.h"

#include <algorithm>

namespace {

// Distances between the two fingers, in screen heights.
constexpr float kStartGap = 0.4f;
// Nine closing notches shrink the gap from 0.4 to 0.04 of the height; ten would close it entirely.
constexpr float kGapPerNotch = 0.04f;
/// Keeps closing fingers from crossing, which would read as spreading.
constexpr float kMostNotches = 9;

// Real fingers count from 0 up, so negative numbers cannot clash with them.
constexpr int64_t kLowerFinger = -2;
constexpr int64_t kUpperFinger = -3;

}  // namespace

void WheelPinch::Advance(float notches, Vec2 pointer, float screenHeight) {
  waitingNotches = std::clamp(waitingNotches + notches, -kMostNotches, kMostNotches);
  if (touches.empty()) {
    if (waitingNotches != 0) {
      Begin(pointer, screenHeight);
    }
  } else if (touches.front().phase == TouchPhase::Began) {
    Spread(screenHeight);
  } else if (touches.front().phase == TouchPhase::Moved) {
    Lift();
  } else {
    touches.clear();
  }
}

void WheelPinch::Begin(Vec2 centre, float screenHeight) {
  const Vec2 reach{0, kStartGap * screenHeight / 2};
  touches = {{.finger = kLowerFinger, .position = centre - reach},
             {.finger = kUpperFinger, .position = centre + reach}};
}

void WheelPinch::Spread(float screenHeight) {
  const Vec2 step{0, waitingNotches * kGapPerNotch * screenHeight / 2};
  waitingNotches = 0;
  for (Touch& touch : touches) {
    touch.delta = touch.finger == kUpperFinger ? step : -step;
    touch.position += touch.delta;
    touch.phase = TouchPhase::Moved;
  }
}

void WheelPinch::Lift() {
  for (Touch& touch : touches) {
    touch.delta = {0, 0};
    touch.phase = TouchPhase::Ended;
  }
}
