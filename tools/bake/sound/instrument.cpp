/*
 * Renders one note sample by sample. Play turns glide and vibrato into a phase step, Oscillate
 * makes the raw wave, the filters shape it in turn and Loudness scales the result. Sweeps are read
 * by progress through the held length and keep their last value during the release. The length,
 * attack and release must be above 0, as they divide or bound a smoothstep.
 */
#include "bake/sound/instrument.h"

namespace bake {
namespace {

// A struck note has fallen by 40 dB at the end of its decay.
constexpr float kDecayNepers = 4.6f;
// In turns per sample: 0.4 is 17640 Hz, short of the 22050 Hz above which partials would fold
// back.
constexpr float kHighestPartial = 0.4f;

float Sine(double turns) {
  return std::sin(kTau * static_cast<float>(turns - std::floor(turns)));
}

/// A sawtooth whose drop is rounded over two samples, against aliasing.
float Saw(double turns, float step) {
  const float phase = static_cast<float>(turns - std::floor(turns));
  const float after = std::max(1 - phase / step, 0.0f);
  const float before = std::max(1 - (1 - phase) / step, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(const Instrument& instrument, double phase, float step, float time, Dice& dice) {
  switch (instrument.wave) {
    case Instrument::Wave::Noise:
      return dice.Between(-1, 1);
    case Instrument::Wave::Saw:
      return 0.7f * Saw(phase, step);
    case Instrument::Wave::Square:
      // Two saws half a turn apart leave a square: -0.6 in the first half turn, 0.6 in the second.
      return 0.6f * (Saw(phase, step) - Saw(phase + 0.5, step));
    case Instrument::Wave::Partials:
      break;
  }
  float sum = 0;
  for (const Partial& partial : instrument.partials) {
    if (partial.ratio * step < kHighestPartial && partial.damping * time < 12) {
      sum += partial.gain * std::exp(-partial.damping * time) * Sine(phase * partial.ratio);
    }
  }
  return sum;
}

float Loudness(const Instrument& instrument, float time, float length) {
  const float rise = glm::smoothstep(0.0f, instrument.attack, time);
  const float fall = 1 - glm::smoothstep(0.0f, instrument.release, time - length);
  const float ring = instrument.decay > 0 ? std::exp(-kDecayNepers * time / instrument.decay) : 1;
  // The quarter turn starts the tremolo at full loudness; a depth of 0.4 then swings between 1 and
  // 0.6.
  const float tremble = 1 - instrument.tremolo.y * (0.5f + 0.5f * Sine(instrument.tremolo.x * time - 0.25));
  return rise * fall * ring * tremble * instrument.envelope.At(time / length);
}

}  // namespace

float Sweep::At(float progress) const {
  const float position = std::min(progress, 1.0f) * (values.size() - 1);
  const size_t index = static_cast<size_t>(position);
  return glm::mix(values[index], values[std::min(index + 1, values.size() - 1)], position - index);
}

Signal Instrument::Play(float hertz, float length, Dice& dice) const {
  Signal signal(SamplesIn(length + release));
  // Copied, because filtering changes their state and each note must start from rest.
  std::vector<Stage> stages = filters;
  double phase = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float time = float(i) / kSampleRate;
    const float progress = time / length;
    const float semitones = glide.At(progress) + vibrato.y * Sine(vibrato.x * time);
    const float step = hertz * std::exp2(semitones / 12) / kSampleRate;
    const float bend = fmDepth.At(progress) * Sine(phase * fmRatio) / kTau;
    float sample = Oscillate(*this, phase + bend, step, time, dice);
    for (Stage& stage : stages) {
      stage.filter.Tune(std::exp(stage.logHertz.At(progress)));
      sample = stage.filter.Process(sample);
    }
    signal[i] = sample * Loudness(*this, time, length);
    // Adding up steps, rather than multiplying by time, keeps the wave unbroken while the pitch
    // moves.
    phase += step;
  }
  return signal;
}

}  // namespace bake
