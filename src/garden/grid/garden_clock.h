#pragma once

#include <cstdint>
#include <string>

/// The garden's timers run on the device's local clock, in its ticks, so they go on while the game is closed.
class GardenClock {
 public:
  static int64_t Now();
  /// The seconds are first made whole milliseconds; a half goes away from zero.
  static int64_t After(int64_t tick, double seconds);
  static int64_t FromNow(double seconds) { return After(Now(), seconds); }
  static double SecondsBetween(int64_t from, int64_t to);
  static double SecondsUntil(int64_t tick) { return SecondsBetween(Now(), tick); }
  /// 0 for a time that lies ahead, as it does when the clock has been set back.
  static float SecondsSince(int64_t tick);
  /// "01:15", and "00:00" once the time has passed.
  static std::string Countdown(int64_t end);
};
