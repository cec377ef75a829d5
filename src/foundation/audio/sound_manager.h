#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/audio/sound_names.h"
#include "foundation/singletons/singleton_load.h"

class AudioClip;
class AudioSource;
class AudioSourceCtrl;

/// Plays sounds and music by name, whatever its case, when the player's options allow it. Sounds play on
/// a pool of sources that grows as needed. Unlike others of its kind, it goes with its scene.
class SoundManager : public SingletonLoad<SoundManager> {
 public:
  /// A named clip, and how to play it.
  struct AudioData {
    void Describe(Fields& fields);

    std::string clipName;
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float spatialBlend = 0;
    /// The lowest and the highest pitch.
    Vec2 pitchLimits{1, 1};
  };

  /// `pitch` runs from 0 to 1 between the clip's limits.
  static void PlaySound(std::string_view clipName, Vec3 pos = {}, float volume = 1, float pitch = 0);
  /// Plays until the caller stops the source that it gives. Empty when nothing plays.
  static Ref<AudioSourceCtrl> PlayLooping(std::string_view clipName, float volume = 1, float pitch = 0);
  static void PlayMusic(std::string_view clipName);
  static void StopMusic();

  void Describe(Fields& fields) override;
  void Init() override {}

 private:
  void OnCreate() override;

  void Initialize();
  /// Null when the sound is not to be played.
  static const AudioData* PlayableSound(std::string_view clipName);
  Ref<AudioSourceCtrl> FreeSource();
  Ref<AudioSourceCtrl> AddSrc();

  Ref<AudioSourceCtrl> sourceTemplate;
  std::vector<AudioData> musicData;
  std::vector<AudioData> clipData;

  std::vector<Ref<AudioSourceCtrl>> audioSources;
  Ref<AudioSource> musicSource;
};
