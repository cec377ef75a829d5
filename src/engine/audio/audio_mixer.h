#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

/// Gives the volumes of the two buses names of the content's choosing, and sets them in decibels.
class AudioMixer : public Component {
 public:
  /// At this level and below, a bus is wholly silent.
  static constexpr float kSilence = -80;

  void Describe(Fields& fields) override;

  // A name that is neither of its parameters is a fault.
  float Decibels(std::string_view parameter) const;
  void SetDecibels(std::string_view parameter, float decibels);

 private:
  AudioBus BusOf(std::string_view parameter) const;

  std::string musicParameter;
  std::string soundParameter;
};
