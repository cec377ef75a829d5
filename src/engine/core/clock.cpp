/*
 * Advances scaled and real time once a frame, then cuts the scaled time into fixed physics steps.
 * The frame loop calls BeginFrame, then BeginPhysicsStep until it gives false, with EndPhysicsStep
 * after each step that began. Between those two calls Time and DeltaTime answer for the step
 * instead of the frame. WallClock adds the same real time to a simulated date, or else reads the
 * system clock.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

/// After a longer hitch the game skips ahead by no more than this, so that physics can keep up.
constexpr double kLongestFrame = 1.0 / 3;
// The same step as Clock::kPhysicsStep, but a double: 0.02f lies slightly below 0.02, and the gap
// would grow with the step count.
constexpr double kStepSeconds = 0.02;

double scaledTime = 0;
double scaledDelta = 0;
double realTime = 0;
double realDelta = 0;
double realPhysicsTime = 0;
int64_t physicsSteps = 0;
int64_t frames = 0;
float timeScale = 1;
bool inPhysicsStep = false;

/// The simulated date at a real time of 0.
std::optional<int64_t> simulatedStart;

double StepTime(int64_t step) {
  return static_cast<double>(step) * kStepSeconds;
}

int64_t RealTicks() {
  return std::llround(realTime * WallClock::kTicksPerSecond);
}

}  // namespace

float Clock::Time() {
  return inPhysicsStep ? PhysicsTime() : static_cast<float>(scaledTime);
}

float Clock::DeltaTime() {
  return inPhysicsStep ? kPhysicsStep : static_cast<float>(scaledDelta);
}

float Clock::UnscaledTime() {
  return static_cast<float>(realTime);
}

float Clock::UnscaledDeltaTime() {
  return static_cast<float>(realDelta);
}

float Clock::PhysicsTime() {
  return static_cast<float>(StepTime(physicsSteps));
}

float Clock::UnscaledPhysicsTime() {
  return static_cast<float>(realPhysicsTime);
}

double Clock::PreciseTime() {
  return scaledTime;
}

double Clock::PreciseUnscaledTime() {
  return realTime;
}

float Clock::TimeScale() {
  return timeScale;
}

void Clock::SetTimeScale(float scale) {
  // A negative or NaN scale fails the comparison and becomes 0, which stops scaled time.
  timeScale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

int64_t Clock::FrameCount() {
  return frames;
}

void Clock::BeginFrame(double realSeconds) {
  ++frames;
  realDelta = realSeconds;
  realTime += realDelta;
  // The limit comes before the scale and spares real time: a hitch of 2 s at scale 0.5 adds 2 s to
  // realTime but 1/6 s to scaledTime.
  scaledDelta = std::min(realSeconds, kLongestFrame) * timeScale;
  scaledTime += scaledDelta;
}

bool Clock::BeginPhysicsStep() {
  // The tolerance keeps frames of exactly one step from getting none and then two.
  const double ahead = scaledTime - StepTime(physicsSteps + 1);
  // From 0, a frame of 0.05 s runs the steps at 0.02 and 0.04; the one at 0.06 must wait, and the
  // 0.01 s left over counts towards the next frame.
  if (ahead < -1e-7) {
    return false;
  }
  ++physicsSteps;
  // Places the step within the frame's real time: with scaledDelta 0.05, realDelta 0.1 and ahead
  // 0.02, it lies 0.04 s before realTime. The check avoids a division by 0 when scaled time stands
  // still.
  realPhysicsTime = realTime - (scaledDelta > 0 ? ahead / scaledDelta * realDelta : 0);
  inPhysicsStep = true;
  return true;
}

void Clock::EndPhysicsStep() {
  inPhysicsStep = false;
}

int64_t WallClock::UtcTicks() {
  if (simulatedStart) {
    return *simulatedStart + RealTicks();
  }
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t WallClock::LocalTicks() {
  const int64_t utc = UtcTicks();
  if (simulatedStart) {
    // A simulated date has no zone offset, so local time does not depend on the device.
    return utc;
  }
  const std::time_t seconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + local.tm_gmtoff * kTicksPerSecond;
}

void WallClock::Simulate(int64_t utcTicks) {
  // Real time so far is taken off because UtcTicks adds it back, so the clock shows utcTicks at
  // this moment.
  simulatedStart = utcTicks - RealTicks();
}
