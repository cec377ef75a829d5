#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"

/// A sound, held whole in memory as 16-bit mono samples.
class AudioClip : public Resource {
 public:
  AudioClip(std::vector<int16_t> samples, int sampleRate);

  /// content/sounds/NAME.wav.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  const std::vector<int16_t>& Samples() const { return samples; }
  int SampleRate() const { return sampleRate; }
  /// In seconds.
  double Length() const { return static_cast<double>(samples.size()) / sampleRate; }

 private:
  std::vector<int16_t> samples;
  int sampleRate;
};
