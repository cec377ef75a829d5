/*
 * Pauses the game's global audio and puts it back, keeping the earlier pause state in one static
 * flag.
 */
#include "publisher/sdk/sound.h"

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace Zn::Extend {

void Sound::SoundMute() {
  // Read before pausing, or the flag would hold this call's own pause.
  audioListennerPause = AudioOutput::IsPaused();
  AudioOutput::SetPaused(true);
  LogInfo("Sound 保存打开广告前，音效状态");
}

void Sound::SoundOpen() {
  AudioOutput::SetPaused(audioListennerPause);
  LogInfo("Sound 恢复打开广告前，音效状态");
}

void Sound::SoundStatus() {
  audioListennerPause = AudioOutput::IsPaused();
  LogInfo("Sound 保存当前，音效状态");
}

}  // namespace Zn::Extend
