/*
 * Works out the present time as a start time plus the unscaled clock. The start time first comes
 * from the device; OnCreate then starts a routine that asks the addresses in dateUrls, and the
 * first usable Date header replaces it. _hasDetectDateTime records that and ends the retries.
 * GetDay, SetGetDay and GetDayState stand apart: they use the device's clock and a stored day.
 */
#include "publisher/glue/rd_tool_time_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/platform/http_transfer.h"
#include "engine/platform/preferences.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/date_text.h"
#include "publisher/glue/game_log.h"
#include "publisher/glue/zn_player_prefs.h"

namespace {

constexpr const char* kDayKey = "UPDATETIMEAPK";
constexpr float kRetrySeconds = 6;
/// The end of the year 9999, in seconds since 1970. Far beyond it the ticks would overflow.
constexpr int64_t kLatestUnixTime = 253'402'300'799;

int64_t ToTicks(double seconds) {
  return std::llround(seconds * WallClock::kTicksPerSecond);
}

std::optional<int64_t> LocalTimeOf(const HttpTransfer& answer) {
  const std::optional<int64_t> unixTime = ParseHttpDate(answer.Header("Date").value_or(""));
  if (!unixTime || *unixTime > kLatestUnixTime) {
    return std::nullopt;
  }
  // The server gives the instant, but the time zone still comes from the device: two hours east of
  // UTC, a header of 12:00 becomes 14:00.
  const int64_t zoneOffset = WallClock::LocalTicks() - WallClock::UtcTicks();
  return WallClock::kUnixEpochTicks + *unixTime * WallClock::kTicksPerSecond + zoneOffset;
}

}  // namespace

bool RdToolTimeManager::hasDetectDateTime() {
  // The debug menu is asked only at the first call. If it is on, the device's time counts as
  // network time and no request is made.
  if (!std::exchange(_hasDetectDateTimeState, true)) {
    _hasDetectDateTime = ZNTOOL::CallActivity::DebugMenu();
  }
  return _hasDetectDateTime;
}

bool RdToolTimeManager::TryGetTimeNow(int64_t& dt) {
  // dt is written even when the result is false, and then rests on the device's clock.
  dt = StartUpTime() + ToTicks(Clock::PreciseUnscaledTime());
  return hasDetectDateTime();
}

bool RdToolTimeManager::GetDateTimeDay(int64_t dayTime, int valueDay) {
  if (!hasDetectDateTime()) {
    GameLog::Log("未获取到网络时间");
    return false;
  }
  // Counts calendar days up to the start time, not up to now. A dayTime of 23:00 and a start at
  // 01:00 the next day are 1 day apart, which satisfies a valueDay of 1.
  const int days = DateText::DayOf(StartUpTime()) - DateText::DayOf(dayTime);
  GameLog::Log(DateText::Long(DateText::Midnight(dayTime)) + ":相差天数：" + ToText(days));
  return days >= valueDay;
}

int64_t RdToolTimeManager::DayTime(const std::string& PrefsName, const std::string& PrefsValue) {
  // A blank PrefsValue means read, and gives tick 0 if the stored text is no date. Otherwise the
  // text is stored and the start time returned, not the date in the text.
  if (Trim(PrefsValue).empty()) {
    return DateText::Parse(ZnPlayerPrefs::GetStr(PrefsName)).value_or(0);
  }
  ZnPlayerPrefs::SetStr(PrefsName, PrefsValue);
  return StartUpTime();
}

int64_t RdToolTimeManager::GetDay() {
  const std::string text = Preferences::GetString(kDayKey, DateText::Short(WallClock::LocalTicks()));
  GameLog::Log(text);
  const std::optional<int64_t> day = DateText::Parse(text);
  if (day) {
    GameLog::Log(DateText::Short(*day));
  }
  return day.value_or(0);
}

void RdToolTimeManager::SetGetDay(int64_t day) {
  Preferences::SetString(kDayKey, DateText::Short(day));
}

// The first call on a calendar day stores that day and returns false; further calls on the same
// day return true.
bool RdToolTimeManager::GetDayState() {
  const int64_t today = DateText::Midnight(WallClock::LocalTicks());
  // GetDay falls back to today when nothing is stored. Without the test for an empty text, the
  // very first call would pass for a repeated one.
  if (!Preferences::GetString(kDayKey).empty() && GetDay() == today) {
    return true;
  }
  SetGetDay(today);
  return false;
}

void RdToolTimeManager::CallBackTimeOne(float num, Action action) {
  StartRoutine(CallLater(num, std::move(action)));
}

void RdToolTimeManager::OnCreate() {
  // A manager made after the time was taken must not put the device's time back in its place.
  if (!hasDetectDateTime()) {
    datetimeStart.reset();
  }
  StartUpTime();
  StartRoutine(tryGetDateTimeFromNet());
}

Routine RdToolTimeManager::tryGetDateTimeFromNet() {
  GameLog::Log("开始查时间");
  while (!hasDetectDateTime()) {
    // The addresses are asked side by side, and a new round starts after the wait even if older
    // requests are still running.
    for (const std::string& url : dateUrls) {
      StartRoutine(requestDateTime(url));
    }
    co_await Wait::Seconds(kRetrySeconds);
  }
}

// The coroutine goes on after the call that started it returns, so it holds its own copy of the
// address.
Routine RdToolTimeManager::requestDateTime(std::string url) {
  HttpTransfer transfer = HttpTransfer::Get(url, DATE_DETECT_TIMEOUT);
  while (!transfer.Poll()) {
    co_await Wait::NextFrame();
  }
  if (transfer.IsNetworkError() || transfer.IsHttpError()) {
    GameLog::Log(transfer.ErrorText());
    co_return;
  }
  const std::optional<int64_t> now = LocalTimeOf(transfer);
  // Several requests can be under way, so the flag is tested again here: the first usable answer
  // sets the clock and later ones are dropped.
  if (now && !hasDetectDateTime()) {
    // Taking off the time already run gives the start: 12:00:00 received after 90 seconds is
    // stored as 11:58:30, and TryGetTimeNow adds the 90 seconds back.
    datetimeStart = *now - ToTicks(Clock::PreciseUnscaledTime());
    GameLog::Log("真实时间：" + DateText::Long(*datetimeStart));
    _hasDetectDateTime = true;
  }
}

Routine RdToolTimeManager::CallLater(float seconds, Action action) {
  co_await Wait::RealSeconds(seconds);
  CallIfSet(action);
}

int64_t RdToolTimeManager::StartUpTime() {
  if (!datetimeStart) {
    // Real time, as TryGetTimeNow adds it back: game time would leave the clock ahead by every pause.
    datetimeStart = WallClock::LocalTicks() - ToTicks(Clock::PreciseUnscaledTime());
  }
  return *datetimeStart;
}
