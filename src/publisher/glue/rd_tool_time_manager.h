#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "publisher/toolui/mono_singleton.h"

/// A clock that changing the device's date does not move: it is set from the Date header of the first
/// endpoint to answer. Until then it follows the device. Dates and times are local WallClock ticks.
class RdToolTimeManager : public ZNTOOL::MonoSingleton<RdToolTimeManager> {
 public:
  static constexpr float DATE_DETECT_TIMEOUT = 5;

  /// The endpoints, from the host's settings. With none, nothing is asked.
  static inline std::vector<std::string> dateUrls;

  /// Whether the time has been taken from the network. With the debug menu on it counts as taken.
  static bool hasDetectDateTime();
  static void SetHasDetectDateTime(bool value) { _hasDetectDateTime = value; }
  /// Gives the time in any case, and returns whether it is the network's.
  static bool TryGetTimeNow(int64_t& dt);
  /// Whether at least `valueDay` whole days lie between `dayTime` and the day of start-up. False without
  /// network time.
  static bool GetDateTimeDay(int64_t dayTime, int valueDay);
  /// With no value, the date stored under that name. Otherwise stores it, and gives the time of start-up.
  static int64_t DayTime(const std::string& PrefsName, const std::string& PrefsValue = "");

  /// The day of the last once-a-day check.
  static int64_t GetDay();
  static void SetGetDay(int64_t day);
  /// False for the first call on each day of the device's calendar, and true after that.
  static bool GetDayState();

  /// Calls the action after `num` seconds of real time.
  void CallBackTimeOne(float num, Action action);
  void StartTime() {}

 private:
  void OnCreate() override;

  Routine tryGetDateTimeFromNet();
  static Routine requestDateTime(std::string url);
  static Routine CallLater(float seconds, Action action);
  static int64_t StartUpTime();

  static inline std::optional<int64_t> datetimeStart;
  static inline bool _hasDetectDateTime = false;
  static inline bool _hasDetectDateTimeState = false;
};
