/*
 * Translates between the decibels that callers use and the linear gain kept for each bus, which is
 * what sources multiply by.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

void AudioMixer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("musicParameter", musicParameter);
  fields.Value("soundParameter", soundParameter);
}

float AudioMixer::Decibels(std::string_view parameter) const {
  const float gain = gains[IndexOf(parameter)];
  return gain > 0 ? 20 * std::log10(gain) : kSilence;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  // -20 dB is stored as 0.1. At kSilence the formula would still give 0.0001, so 0 is stored
  // instead, and `Decibels` reads that back as kSilence.
  gains[IndexOf(parameter)] = decibels > kSilence ? std::pow(10.0f, decibels / 20) : 0;
}

size_t AudioMixer::IndexOf(std::string_view parameter) const {
  if (parameter == musicParameter) {
    return static_cast<size_t>(AudioBus::Music);
  }
  if (parameter == soundParameter) {
    return static_cast<size_t>(AudioBus::Sound);
  }
  throw EngineFault("the mixer has no parameter \"" + std::string(parameter) + "\"");
}
