#include "publisher/sdk/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace Zn::Extend {

void Sound::SoundMute() {
  audioListennerPause = Audio::IsPaused();
  Audio::SetPaused(true);
  LogInfo("Sound 保存打开广告前，音效状态");
}

void Sound::SoundOpen() {
  Audio::SetPaused(audioListennerPause);
  LogInfo("Sound 恢复打开广告前，音效状态");
}

void Sound::SoundStatus() {
  audioListennerPause = Audio::IsPaused();
  LogInfo("Sound 保存当前，音效状态");
}

}  // namespace Zn::Extend
