#pragma once

#include <cstdint>
#include <string>

/// The garden's timers run on the device's local clock, in its ticks, so they go on while the game is closed.
///
/// That clock may be set back after a timer was saved, as on a device that started with a wrong date. Each
/// timer therefore settles its saved span before it reads it: one that starts after now is moved to start
/// now, keeping its length, and one that ends before it starts ends where it starts. A clock set back then
/// costs no more than the time that it took back, while one set forward still gives all that it passed.
class GardenClock {
 public:
  /// Longer than any span that the game gives, and short enough that nothing below can overflow.
  static constexpr double kLongestSeconds = 1e10;

  static int64_t Now();
  /// The seconds are first made whole milliseconds; a half goes away from zero.
  static int64_t After(int64_t tick, double seconds);
  static int64_t FromNow(double seconds) { return After(Now(), seconds); }
  static double SecondsBetween(int64_t from, int64_t to);
  static double SecondsUntil(int64_t tick) { return SecondsBetween(Now(), tick); }
  /// 0 for a time that lies ahead, as it does when the clock has been set back.
  static float SecondsSince(int64_t tick);
  /// "01:15", and "00:00" once the time has passed. The minutes are all of them, so that a wait of an hour
  /// or more does not read as less.
  static std::string Countdown(int64_t end);

  /// Afterwards the span starts no later than now, ends no earlier than it starts, and lasts no longer than
  /// the longest that the game gives it, as when its end was damaged.
  static void Settle(int64_t& start, int64_t& end, double longestSeconds = kLongestSeconds);
  /// The same for a span of which only the end is saved, and which lasts that long as a whole.
  static void SettleEnd(int64_t& end, double wholeSeconds);
  /// The same for a span of which only the start is saved.
  static void SettleStart(int64_t& start);
  /// How far the span has come at that time: 0 at its start or before it, 1 at its end, and more after it. A
  /// span of no length has ended, and gives infinity.
  static float Progress(int64_t start, int64_t end, int64_t at);
};
