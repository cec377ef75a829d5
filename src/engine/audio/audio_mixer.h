#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

/// Sets the volumes of the two buses in decibels, under names of the content's choosing, for the sources that
/// play through it and for no others.
class AudioMixer : public Component {
 public:
  /// At this level and below, a bus is wholly silent.
  static constexpr float kSilence = -80;

  void Describe(Fields& fields) override;

  // A name that is neither of its parameters is a fault.
  float Decibels(std::string_view parameter) const;
  void SetDecibels(std::string_view parameter, float decibels);
  /// What the volume of a source on that bus is multiplied by.
  float Gain(AudioBus bus) const { return gains[static_cast<size_t>(bus)]; }

 private:
  size_t IndexOf(std::string_view parameter) const;

  std::string musicParameter;
  std::string soundParameter;
  std::array<float, 2> gains{1, 1};
};
