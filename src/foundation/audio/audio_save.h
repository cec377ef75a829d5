#pragma once

namespace ZNTOOL {

/// The names of these values are preference keys.
enum class MusicType { bgm, sound };

}  // namespace ZNTOOL

/// The saved switches of the mixer's music and sound. They are not PlayerData's, and a stored 0 means on.
class AudioSave {
 public:
  static bool GetAudio(ZNTOOL::MusicType type = ZNTOOL::MusicType::bgm);
  /// Flips the switch, and mutes or unmutes the mixer to match.
  static void SetAudio(ZNTOOL::MusicType type = ZNTOOL::MusicType::bgm);
};
