#pragma once

#include "bake/tree/job.h"

namespace bake {

/// Turns a sound recipe (docs/content.md) into a 16-bit mono WAV.
void BakeSound(Job& job);

}  // namespace bake
