#pragma once

#include "bake/tree/job.h"

namespace bake {

/// Draws an SVG as a PNG of the size that the SVG states.
void BakeSprite(Job& job);

}  // namespace bake
