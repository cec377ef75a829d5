#pragma once

#include "foundation/audio/sound_manager.h"

/// One source of the SoundManager's pool. It is free while its object is inactive, and frees itself when
/// its sound has ended.
class AudioSourceCtrl : public Component {
 public:
  void PlaySound(const SoundManager::AudioData& data, float volume = 1, float pitch = 0);
  void PlayLooping(const SoundManager::AudioData& data, float volume = 1, float pitch = 0);
  void StopSound();

  /// As a share of the clip's own volume.
  void SetVolume(float volume);
  /// From 0 to 1 between the clip's lowest and highest pitch.
  void SetPitch(float normalizedPitch);

 private:
  void OnFrame() override;

  void Play(const SoundManager::AudioData& data, float volume, float pitch, bool loop);
  AudioSource& Source();

  Ref<AudioSource> source;
  Vec2 pitchLimits{1, 1};
  float maxVolume = 1;
};
