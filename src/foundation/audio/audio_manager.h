#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/audio/audio_type.h"

class AudioItem;
class AudioMixer;
class AudioSource;

namespace ZNTOOL {

/// Plays the sound cues, and mutes them as AudioSave says. It outlives scene loads. Requests go to the
/// instance, and do nothing when there is none.
class AudioManager : public Component {
 public:
  static Ref<AudioManager> Instance() { return instance; }

  /// Plays the cue once, over whatever it is playing; or, for a `state` of false, stops it.
  static void OpenAudio(AudioType keyName, bool state = true);
  /// Starts or stops the cue's source as it is authored, which may be as a loop.
  static void OpenPlay(AudioType keyName, bool state);
  static void SetAudioMute();

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

 private:
  /// Empty when there is no instance, and, after an error in the log, when the cue has no source.
  static Ref<AudioSource> SourceOf(AudioType keyName);

  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<AudioManager> instance;

  std::vector<Ref<AudioItem>> m_audioSource;
  Ref<AudioMixer> music;

  std::map<AudioType, Ref<AudioSource>> audioSource;
};

}  // namespace ZNTOOL
