#pragma once

#include "engine/assets/fields.h"
#include "garden/grid/garden_clock.h"

/// The saved span in which something grows by itself.
struct ProcessTimer {
  void Describe(Fields& fields) {
    fields.Value("startProcessTick", startProcessTick);
    fields.Value("endProcessTick", endProcessTick);
  }

  void Start(float seconds) {
    startProcessTick = GardenClock::Now();
    endProcessTick = GardenClock::After(startProcessTick, seconds);
  }

  int64_t StartProcessTime() const { return startProcessTick; }
  int64_t EndProcessTime() const { return endProcessTick; }
  // In seconds.
  double TotalProcessTime() const { return GardenClock::SecondsBetween(startProcessTick, endProcessTick); }
  double RemainingProcessTime() const { return GardenClock::SecondsUntil(endProcessTick); }
  /// Above 1 once the end has passed.
  float ProcessProgress() const {
    return static_cast<float>(1 - RemainingProcessTime() / TotalProcessTime());
  }

  int64_t startProcessTick = 0;
  int64_t endProcessTick = 0;
};
