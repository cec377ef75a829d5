/*
 * Keeps the two switches as integers under the names of their MusicType values.
 */
#include "foundation/audio/audio_save.h"

#include "engine/core/enum_names.h"
#include "engine/platform/preferences.h"
#include "foundation/audio/audio_manager.h"

bool AudioSave::GetAudio(ZNTOOL::MusicType type) {
  return Preferences::GetInt(EnumName(type)) == 0;
}

void AudioSave::SetAudio(ZNTOOL::MusicType type) {
  // Stored before SetAudioMute, which reads the switches back. A switch that is on (0) becomes 1.
  Preferences::SetInt(EnumName(type), GetAudio(type) ? 1 : 0);
  ZNTOOL::AudioManager::SetAudioMute();
}
