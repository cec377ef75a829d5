/*
 * Derives high, band and low outputs together from each input sample and two running states. Tune
 * changes only the slope, so it can be called between samples, and it must come before the first
 * Process for the low and band outputs to sound.
 */
#pragma once

#include "bake/sound/signal.h"

namespace bake {

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  enum class Pass { Low, Band, High };

  Filter(Pass pass, float resonance) : pass(pass), damping(1 / resonance) {}

  // The upper clamp stays below half the sample rate, where the tangent runs off to infinity.
  void Tune(float hertz) { slope = std::tan(kPi * glm::clamp(hertz, 10.0f, 20000.0f) / kSampleRate); }

  float Process(float input) {
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
  }

 private:
  Pass pass;
  float damping;
  float slope = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace bake
