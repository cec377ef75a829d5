#pragma once

#include "bake/recipe/value.h"
#include "bake/sound/signal.h"

namespace bake {

struct Timing {
  /// In seconds.
  double beat = 1;
  /// The length of the loop in beats; 0 for a sound that plays once.
  float loop = 0;
};

/// Plays a voice, or the "voices" in it, with its effects.
Signal RenderVoice(const Value& voice, const Timing& timing, Dice& dice);

}  // namespace bake
