/*
 * Converts between ticks and date text by arithmetic on the calendar of std::chrono. Both
 * directions meet at kFirstDay, the date of tick 0: Short adds whole days to it, and Parse
 * subtracts it again. Ticks must not be negative, because the divisions round toward zero.
 */
#include "publisher/glue/date_text.h"

#include <array>
#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerDay = WallClock::kTicksPerSecond * 3600 * 24;
constexpr sys_days kFirstDay = year(1) / January / 1;

struct Range {
  int lowest;
  int highest;
};

/// Three numbers between separators, each in its range.
std::optional<std::array<int, 3>> ParseThree(const std::string& text, char separator,
                                             const std::array<Range, 3>& ranges) {
  const std::vector<std::string> fields = Split(text, separator);
  if (fields.size() != ranges.size()) {
    return std::nullopt;
  }
  std::array<int, 3> numbers{};
  for (size_t index = 0; index < numbers.size(); ++index) {
    // -1 lies below every range used here, so text that is no number fails the same test as a
    // number out of range.
    numbers[index] = ParseInt(fields[index]).value_or(-1);
    if (numbers[index] < ranges[index].lowest || numbers[index] > ranges[index].highest) {
      return std::nullopt;
    }
  }
  return numbers;
}

}  // namespace

std::string DateText::Long(int64_t ticks) {
  // The rest of the day, cut to whole seconds: 50700 seconds print as 14:05:00.
  const hh_mm_ss time(seconds(ticks % kTicksPerDay / WallClock::kTicksPerSecond));
  return Format("{0} {1}:{2}:{3}", Short(ticks), ZeroPadded(time.hours().count(), 2),
                ZeroPadded(time.minutes().count(), 2), ZeroPadded(time.seconds().count(), 2));
}

std::string DateText::Short(int64_t ticks) {
  const year_month_day date(kFirstDay + days(DayOf(ticks)));
  return Format("{0}-{1}-{2}", ZeroPadded(int(date.year()), 4), ZeroPadded(unsigned(date.month()), 2),
                ZeroPadded(unsigned(date.day()), 2));
}

std::optional<int64_t> DateText::Parse(const std::string& text) {
  const std::vector<std::string> halves = Split(Trim(text), ' ');
  const auto date = ParseThree(ReplaceAll(halves[0], "/", "-"), '-', {{{1, 9999}, {1, 12}, {1, 31}}});
  // A date alone means midnight. Three or more halves take this default too, but the size test
  // below refuses them.
  const auto time = ParseThree(halves.size() == 2 ? halves[1] : "0:0:0", ':', {{{0, 23}, {0, 59}, {0, 59}}});
  if (!date || !time || halves.size() > 2) {
    return std::nullopt;
  }
  // The ranges allow day 31 in every month, so a date such as 2026-02-30 is caught only by ok().
  const year_month_day day = year((*date)[0]) / (*date)[1] / (*date)[2];
  if (!day.ok()) {
    return std::nullopt;
  }
  const seconds total =
      sys_days(day) - kFirstDay + hours((*time)[0]) + minutes((*time)[1]) + seconds((*time)[2]);
  return total.count() * WallClock::kTicksPerSecond;
}

// The difference of two results counts the midnights between them, not spans of 24 hours: from
// 23:00 to 01:00 the next morning is 1.
int DateText::DayOf(int64_t ticks) {
  return static_cast<int>(ticks / kTicksPerDay);
}

int64_t DateText::Midnight(int64_t ticks) {
  return DayOf(ticks) * kTicksPerDay;
}
