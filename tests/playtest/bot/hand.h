#pragma once

#include "engine/platform/input_event.h"

/// Turns what the bot does into input: straight into the game's queue, or by the mouse and keyboard
/// of the virtual display.
class Hand {
 public:
  explicit Hand(bool useRealPointer);

  void Do(const InputEvent& event) const;

 private:
  bool real;
};
