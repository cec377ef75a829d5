#pragma once

#include "bake/sound/signal.h"

namespace bake {

/// Repeats that come every `delay` seconds, each `feedback` times as loud as the last.
void AddEcho(Signal& signal, float delay, float feedback);

/// A soft room whose ring takes `seconds` to die away.
void AddReverb(Signal& signal, float amount, float seconds);

/// Lays whatever sounds past `length` over the start, as it would be heard on the next time round.
void FoldIntoLoop(Signal& signal, size_t length);

/// Drops the end that is too quiet to hear, and fades out what is left.
void TrimTail(Signal& signal);

float PeakOf(const Signal& signal);

}  // namespace bake
