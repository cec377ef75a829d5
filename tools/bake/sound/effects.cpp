/*
 * Adds echo and reverb to signals in place, and deals with the tails they leave. AddEcho and
 * AddReverb extend the signal first, since their loops write only within its length. AddReverb
 * sums parallel Combs into a separate room, blurs that with Diffuse and mixes it back over the dry
 * sound. FoldIntoLoop keeps a tail by wrapping it round, while TrimTail cuts it.
 */
#include "bake/sound/effects.h"

#include <algorithm>

namespace bake {
namespace {

constexpr float kInaudible = 0.001f;

/// A delay line fed back through a gentle low-pass, so that its ring grows duller.
Signal Comb(const Signal& input, size_t delay, float seconds) {
  // A delay of 1031 samples and a ring of 1 second give 0.85, which some 43 passes bring down to
  // 0.001.
  const float feedback = std::pow(kInaudible, float(delay) / kSampleRate / seconds);
  Signal output(input.size());
  float dulled = 0;
  for (size_t i = delay; i < input.size(); ++i) {
    dulled = glm::mix(output[i - delay], dulled, 0.35f);
    output[i] = input[i - delay] + feedback * dulled;
  }
  return output;
}

void Diffuse(Signal& signal, size_t delay) {
  // The copy is needed because the loop overwrites samples that it reads again `delay` later.
  const Signal input = signal;
  for (size_t i = 0; i < signal.size(); ++i) {
    signal[i] = -0.6f * input[i] + (i >= delay ? input[i - delay] + 0.6f * signal[i - delay] : 0);
  }
}

}  // namespace

void AddEcho(Signal& signal, float delay, float feedback) {
  const size_t offset = SamplesIn(delay);
  // A feedback of 0.5 gives 10 repeats; it must stay below 1 for the count to be finite.
  const size_t repeats = std::ceil(std::log(kInaudible) / std::log(feedback));
  signal.resize(signal.size() + offset * repeats);
  for (size_t i = offset; i < signal.size(); ++i) {
    signal[i] += feedback * signal[i - offset];
  }
}

void AddReverb(Signal& signal, float amount, float seconds) {
  signal.resize(signal.size() + SamplesIn(1.3 * seconds + 0.1));
  Signal room;
  // Primes, so that the echoes seldom coincide.
  for (const size_t delay : {1031, 1153, 1289, 1427, 1559, 1693, 1831, 1987}) {
    MixInto(room, Comb(signal, delay, seconds), 0, 0.16f);
  }
  for (const size_t delay : {523, 347, 211, 89}) {
    Diffuse(room, delay);
  }
  MixInto(signal, room, 0, amount);
}

void FoldIntoLoop(Signal& signal, size_t length) {
  // A long tail wraps more than once: with a length of 4, samples 4 and 8 both land on 0.
  for (size_t i = length; i < signal.size(); ++i) {
    signal[i % length] += signal[i];
  }
  signal.resize(length);
}

void TrimTail(Signal& signal) {
  const float floor = 3 * kInaudible * PeakOf(signal);
  // Pure silence has a floor of 0, which nothing is below, so it keeps its length.
  while (!signal.empty() && std::abs(signal.back()) < floor) {
    signal.pop_back();
  }
  const size_t fade = SamplesIn(0.003);
  for (size_t i = 0; i < std::min(fade, signal.size()); ++i) {
    signal[signal.size() - 1 - i] *= float(i) / fade;
  }
}

float PeakOf(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

}  // namespace bake
