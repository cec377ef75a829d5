/*
 * Does the tick arithmetic behind the garden's timers. Ticks are brought into a fixed range before
 * they are used, so sums and differences hold even for damaged numbers. The settling methods
 * repair a span in place against the current time, and a timer calls one of them before it asks
 * for progress or a countdown.
 */
#include "garden/grid/garden_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace {

// A damaged save may hold any number. Within these bounds, the end of the year 9999 and some centuries,
// nothing below can overflow.
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr double kLongestSeconds = GardenClock::kLongestSeconds;

int64_t Bounded(int64_t tick) {
  return std::clamp<int64_t>(tick, 0, kLastTick);
}

}  // namespace

int64_t GardenClock::Now() {
  return WallClock::LocalTicks();
}

int64_t GardenClock::After(int64_t tick, double seconds) {
  const int64_t milliseconds = std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * 1000);
  return Bounded(tick) + milliseconds * WallClock::kTicksPerMillisecond;
}

double GardenClock::SecondsBetween(int64_t from, int64_t to) {
  return static_cast<double>(Bounded(to) - Bounded(from)) / WallClock::kTicksPerSecond;
}

float GardenClock::SecondsSince(int64_t tick) {
  return static_cast<float>(std::max(0.0, SecondsBetween(tick, Now())));
}

void GardenClock::Settle(int64_t& start, int64_t& end, double longestSeconds) {
  start = Bounded(start);
  end = std::max(Bounded(end), start);
  if (longestSeconds >= 0) {
    end = std::min(end, After(start, longestSeconds));
  }
  const int64_t now = Now();
  // Moves the whole span back: with now at 40 s, 100 to 160 becomes 40 to 100. The end is set
  // first, since its length needs the old start.
  if (start > now) {
    end = now + (end - start);
    start = now;
  }
}

void GardenClock::SettleEnd(int64_t& end, double wholeSeconds) {
  // This may fall below zero; Settle raises it to 0.
  int64_t start = After(end, -std::max(0.0, wholeSeconds));
  Settle(start, end);
}

void GardenClock::SettleStart(int64_t& start) {
  start = std::min(Bounded(start), Now());
}

float GardenClock::Progress(int64_t start, int64_t end, int64_t at) {
  const double total = SecondsBetween(start, end);
  if (!(total > 0)) {
    return std::numeric_limits<float>::infinity();
  }
  // For a span from 0 to 60 s, 45 gives 1 - 15 / 60 = 0.75, and 90 gives 1.5.
  return static_cast<float>(std::max(0.0, 1 - SecondsBetween(at, end) / total));
}

std::string GardenClock::Countdown(int64_t end) {
  const auto seconds = static_cast<int64_t>(std::max(0.0, SecondsUntil(end)));
  return ZeroPadded(seconds / 60, 2) + ":" + ZeroPadded(seconds % 60, 2);
}
