#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

class AudioMixer;

/// Plays clips, in real time whatever the time scale. It starts nothing, and falls silent, while it is not
/// running. Changes to its fields reach the sounds that are playing.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Plays `clip` from its start, in place of an earlier `Play`.
  void Play();
  /// Plays a clip over whatever is playing. It ignores `loop`.
  void PlayOnce(const std::shared_ptr<AudioClip>& oneShot);
  /// Ends all its sounds, one-shots included.
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  /// From 0 to 1.
  float volume = 1;
  /// A factor of speed: 2 is an octave up.
  float pitch = 1;
  bool loop = false;
  /// At 0 it sounds the same from anywhere; at 1 it is panned, and fades with distance from the main camera.
  float spatialBlend = 0;
  AudioBus bus = AudioBus::Sound;
  /// The mixer whose volume for its bus it plays at, if any; without one, only its own volume counts.
  Ref<AudioMixer> output;

 private:
  void OnDisable() override;

  /// A one-shot that comes sooner than this after the last is dropped: for a sound that may start many times
  /// at once, whose copies would add up and clip. At 0 they all overlap.
  float oneShotGap = 0;
  std::optional<double> lastOneShotTime;
};
