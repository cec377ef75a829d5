#pragma once

#include "bake/tree/job.h"

namespace bake {

/// Turns the map of a garden world into the grid record that the world starts from.
void BakeGardenMap(Job& job);

}  // namespace bake
