#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_device.h"
#include "engine/core/ref.h"

class AudioClip;
class AudioSource;

/// Every sound that is playing or fading out. It keeps their time itself when there is no device.
class Voices {
 public:
  /// A source has at most one main voice, and any number of one-shots.
  enum class Kind { Main, OneShot };

  static Voices& Shared();

  SoundDevice* Device() const { return device.get(); }
  /// Sounds that have begun go on in silence.
  void SetDevice(std::unique_ptr<SoundDevice> value);

  void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, Kind kind);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void Update(float seconds);

 private:
  struct Voice {
    /// Empty once the voice is stopped.
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    Kind kind = Kind::Main;
    AudioBus bus = AudioBus::Sound;
    SoundDevice::Channel channel = 0;
    SoundDevice::Settings settings;
    /// Seconds into the clip.
    double time = 0;
    /// Falls to 0 on a stop or a pause, which would click if they cut the wave short.
    float fade = 1;
    bool begun = false;
  };

  /// False when the voice is over.
  bool Advance(Voice& voice, float seconds);
  void Release(Voice& voice);

  std::unique_ptr<SoundDevice> device;
  std::vector<Voice> voices;
};
