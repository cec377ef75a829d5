#pragma once

#include <vector>

#include "bake/maths.h"

namespace bake {

constexpr int kSampleRate = 44100;
constexpr float kLongestSound = 180;

/// Mono samples.
using Signal = std::vector<float>;

inline size_t SamplesIn(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

/// Adds `signal` to `mix` from sample `start` on, lengthening the mix as needed.
inline void MixInto(Signal& mix, const Signal& signal, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + signal.size()));
  for (size_t i = 0; i < signal.size(); ++i) {
    mix[start + i] += signal[i] * gain;
  }
}

}  // namespace bake
