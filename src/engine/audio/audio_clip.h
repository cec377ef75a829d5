#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"

/// A sound of 16-bit mono samples. One read from a file holds none of them itself: the sound device that
/// plays it keeps its own copy, so they are read again only for each device that asks.
class AudioClip : public Resource {
 public:
  AudioClip(std::vector<int16_t> samples, int sampleRate);

  /// content/sounds/NAME.wav.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  std::vector<int16_t> Samples() const;
  int SampleRate() const { return sampleRate; }
  /// In seconds.
  double Length() const { return static_cast<double>(sampleCount) / sampleRate; }

 private:
  AudioClip(std::string path, size_t sampleCount, int sampleRate);

  /// Empty for a clip that holds its samples.
  std::string path;
  std::vector<int16_t> samples;
  size_t sampleCount;
  int sampleRate;
};
