#pragma once

#include "bake/recipe/value.h"
#include "bake/sound/filter.h"

namespace bake {

/// Values spread evenly over the length of a note.
struct Sweep {
  std::vector<float> values;

  float At(float progress) const;
};

struct Partial {
  float ratio = 1;
  float gain = 1;
  /// How much faster it fades than the note does, in nepers a second.
  float damping = 0;
};

/// How a voice sounds, whatever notes it plays.
struct Instrument {
  enum class Wave { Partials, Square, Saw, Noise };

  struct Stage {
    Filter filter;
    /// The logarithm of the frequency, so that a sweep is even to the ear.
    Sweep logHertz;
  };

  Wave wave = Wave::Partials;
  std::vector<Partial> partials;
  float attack = 0;
  /// The time in which a struck note dies away; 0 for a note that is held.
  float decay = 0;
  float release = 0;
  Sweep envelope = {{1}};
  /// In semitones.
  Sweep glide = {{0}};
  /// Rate and depth.
  Vec2 vibrato;
  Vec2 tremolo;
  float fmRatio = 0;
  Sweep fmDepth = {{0}};
  std::vector<Stage> filters;

  /// One note, held for `length` seconds. It starts and ends in silence.
  Signal Play(float hertz, float length, Dice& dice) const;
};

Instrument ReadInstrument(const Value& voice);

}  // namespace bake
