#include "engine/audio/audio_mixer.h"

void AudioMixer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("musicParameter", musicParameter);
  fields.Value("soundParameter", soundParameter);
}

float AudioMixer::Decibels(std::string_view parameter) const {
  const float gain = AudioOutput::BusGain(BusOf(parameter));
  return gain > 0 ? 20 * std::log10(gain) : kSilence;
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
  AudioOutput::SetBusGain(BusOf(parameter), decibels > kSilence ? std::pow(10.0f, decibels / 20) : 0);
}

AudioBus AudioMixer::BusOf(std::string_view parameter) const {
  if (parameter == musicParameter) {
    return AudioBus::Music;
  }
  if (parameter == soundParameter) {
    return AudioBus::Sound;
  }
  throw EngineFault("the mixer has no parameter \"" + std::string(parameter) + "\"");
}
