#pragma once

#include "engine/core/json.h"
#include "garden/grid/garden_grid.h"

/// Rebuilds a saved grid that cannot be read whole on the shape of `base`, a grid that can be played. Each
/// cell that can be read keeps its own place, and each place that no such cell holds keeps the cell of
/// `base`. A member of the wrong kind reads as its default. A placed Brewlet whose id cannot be read is left
/// out, and goes back to the bar.
GardenGrid SalvageGrid(const Json& saved, GardenGrid base);
