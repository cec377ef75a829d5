#pragma once

#include <cstdint>

/// The frame's clocks, in seconds since the game started. They move only between frames and physics
/// steps, by what the frame loop is told, so a run can be repeated exactly.
class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// Scaled game time: of the frame, or of the step while a physics step runs.
  static float Time();
  /// The scaled length of the frame, or kPhysicsStep while a physics step runs.
  static float DeltaTime();
  /// Real time of the frame, whatever the time scale.
  static float UnscaledTime();
  static float UnscaledDeltaTime();
  /// Scaled and real time of the latest physics step.
  static float PhysicsTime();
  static float UnscaledPhysicsTime();
  /// The frame's two clocks at full precision, for deadlines.
  static double PreciseTime();
  static double PreciseUnscaledTime();

  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();

  // For the frame loop.
  static void BeginFrame(double realSeconds);
  /// False when the frame has no whole step left.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep();
};

/// The date and time, in ticks of 100 ns since 0001-01-01.
class WallClock {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// In the device's time zone.
  static int64_t LocalTicks();
  static int64_t UtcTicks();

  /// From now on the clock ignores the device's: it shows this time and moves with the frames.
  static void Simulate(int64_t utcTicks);
};
