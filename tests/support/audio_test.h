#pragma once

#include <span>
#include <vector>

#include "support/scene_test.h"

/// A stretch of the mix, as two loudspeakers would get it.
struct Recording {
  /// Of both channels; above 1 it would clip.
  float Peak() const;
  /// The root mean square of the left channel.
  float Level() const;
  /// The amplitude of one frequency in the left channel.
  float AmplitudeAt(float hertz) const;
  /// The greatest jump from one sample of the left channel to the next: a click shows as a big one.
  float LargestStep() const;

  std::vector<float> left;
  std::vector<float> right;
};

/// For tests that listen to the real mix.
class AudioTest : public SceneTest {
 protected:
  AudioTest();
  ~AudioTest() override;

  /// Runs frames for that long, mixing as it goes.
  static Recording Listen(double seconds);
};
