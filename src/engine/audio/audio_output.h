#pragma once

#include <vector>

/// Every source plays through one of these.
enum class AudioBus {
  Sound,
  /// Carries one track at a time: whatever starts on it ends the track before, and repeats until stopped.
  Music,
};

/// Where all sound goes. Until it is opened the game is silent, and sounds still take their time.
class AudioOutput {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// False, after a line in the log, when the machine has no sound device.
  static bool OpenDevice();
  /// Mixes only when `Render` asks, and needs no device.
  static bool OpenLoopback();
  static void Close();
  /// The next samples of the loopback mix, left and right in turn. They are not limited to -1..1.
  static std::vector<float> Render(int frames);

  /// While paused nothing is heard and no sound moves on, but sources still count as playing.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// Halts the device at once, for a time when no frames run.
  static void SetSuspended(bool suspended);

  /// For the frame loop.
  static void Update();
};
