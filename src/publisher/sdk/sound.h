#pragma once

namespace Zn::Extend {

/// Silences the game around an ad. It remembers one state of the global audio pause.
class Sound {
 public:
  /// Remembers the state, then pauses.
  static void SoundMute();
  /// Goes back to the remembered state.
  static void SoundOpen();
  /// Only remembers the state.
  static void SoundStatus();

 private:
  static inline bool audioListennerPause = true;
};

}  // namespace Zn::Extend
