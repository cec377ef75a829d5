#pragma once

#include "engine/assets/fields.h"
#include "garden/grid/garden_clock.h"

/// The saved span in which something grows by itself. Reading it settles it.
struct ProcessTimer {
  void Describe(Fields& fields) {
    fields.Value("startProcessTick", startProcessTick);
    fields.Value("endProcessTick", endProcessTick);
  }

  void Start(float seconds) {
    startProcessTick = GardenClock::Now();
    endProcessTick = GardenClock::After(startProcessTick, seconds);
  }

  int64_t StartProcessTime() {
    GardenClock::Settle(startProcessTick, endProcessTick, longestSeconds);
    return startProcessTick;
  }
  int64_t EndProcessTime() {
    GardenClock::Settle(startProcessTick, endProcessTick, longestSeconds);
    return endProcessTick;
  }
  // In seconds.
  double TotalProcessTime() { return GardenClock::SecondsBetween(StartProcessTime(), EndProcessTime()); }
  double RemainingProcessTime() { return GardenClock::SecondsUntil(EndProcessTime()); }
  /// From 0, and above 1 once the end has passed.
  float ProcessProgress() {
    return GardenClock::Progress(StartProcessTime(), EndProcessTime(), GardenClock::Now());
  }

  int64_t startProcessTick = 0;
  int64_t endProcessTick = 0;
  /// Not saved: what the point gives each span, which a saved one cannot outlast.
  double longestSeconds = GardenClock::kLongestSeconds;
};
