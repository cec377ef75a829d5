/*
 * Plays one sound at a time on a pooled AudioSource. Both public play methods go through Play,
 * which activates the object and so marks it as taken; StopSound, called from outside or by
 * OnFrame once the source is silent, deactivates it again.
 */
#include "foundation/audio/audio_source_ctrl.h"

#include "engine/audio/audio_source.h"

void AudioSourceCtrl::PlaySound(const SoundManager::AudioData& data, float volume, float pitch) {
  Play(data, volume, pitch, false);
}

void AudioSourceCtrl::PlayLooping(const SoundManager::AudioData& data, float volume, float pitch) {
  Play(data, volume, pitch, true);
}

void AudioSourceCtrl::StopSound() {
  Source().Stop();
  Owner()->SetActive(false);
}

void AudioSourceCtrl::SetVolume(float volume) {
  Source().volume = maxVolume * volume;
}

void AudioSourceCtrl::SetPitch(float normalizedPitch) {
  Source().pitch = Lerp(pitchLimits.x, pitchLimits.y, normalizedPitch);
}

void AudioSourceCtrl::OnFrame() {
  if (!Source().IsPlaying()) {
    StopSound();
  }
}

void AudioSourceCtrl::Play(const SoundManager::AudioData& data, float volume, float pitch, bool loop) {
  // These two come first because SetVolume and SetPitch scale by them: a clip volume of 0.5 played
  // at 0.8 gives 0.4.
  maxVolume = data.volume;
  pitchLimits = data.pitchLimits;
  SetVolume(volume);
  SetPitch(pitch);
  Source().clip = data.clip;
  Source().spatialBlend = data.spatialBlend;
  Source().loop = loop;
  Owner()->SetName(data.clipName);
  Owner()->SetActive(true);
  Source().Play();
}

AudioSource& AudioSourceCtrl::Source() {
  if (!source) {
    source = Get<AudioSource>();
  }
  return *source;
}
