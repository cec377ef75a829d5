#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Dates and times, which are WallClock ticks, as text that no locale changes. Tick 0 is the minimum date.
class DateText {
 public:
  /// 2026-03-09 14:05:00
  static std::string Long(int64_t ticks);
  /// 2026-03-09
  static std::string Short(int64_t ticks);
  /// Reads either form, with '-' or '/' in the date.
  static std::optional<int64_t> Parse(const std::string& text);

  /// The number of the calendar day, counted from the minimum date.
  static int DayOf(int64_t ticks);
  /// The start of that day.
  static int64_t Midnight(int64_t ticks);
};
