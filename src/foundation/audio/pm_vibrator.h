#pragma once

#include <cstdint>
#include <vector>

/// Drives a phone's vibrator service directly. Where there is none, a request only leaves a line in the log.
class PmVibrator {
 public:
  static void Vibrate(int64_t milliseconds);
  /// Milliseconds off and on in turn, repeated from the index `repeat`; -1 plays them once.
  static void Vibrate(std::vector<int64_t> pattern, int repeat);
};
