#pragma once

#include "foundation/audio/audio_type.h"
#include "foundation/common/custom_behaviour.h"

class AudioSource;

/// Marks the audio source on its object as that of a cue.
class AudioItem : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  /// Names the object after its cue.
  void OnValueChanged() override;

  Ref<AudioSource> Source();

  AudioType M_audioType = AudioType::bgm;

 private:
  Ref<AudioSource> source;
};
