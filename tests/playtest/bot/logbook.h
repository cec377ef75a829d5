#pragma once

#include <cstdint>

#include "engine/assets/fields.h"

/// All that the bot carries from one launch of the game to the next.
struct Logbook {
  /// The date that the device shows: at first a day in 2026.
  int64_t clockTicks = 639'100'000'000'000'000;
  double secondsPlayed = 0;
  int launches = 0;
  int shots = 0;
  /// Whatever a journey wants to remember.
  Json notes;

  void Describe(Fields& fields) {
    fields.Value("clockTicks", clockTicks);
    fields.Value("secondsPlayed", secondsPlayed);
    fields.Value("launches", launches);
    fields.Value("shots", shots);
    fields.Value("notes", notes);
  }
};
