#pragma once

#include "engine/render/bitmap.h"
#include "sheet/sheet_options.h"

/// A cell for each thing and yaw, from the top left. Prints each thing's place, size and cost.
Bitmap DrawContactSheet(const SheetOptions& options);

/// All the things at once, through their own cameras and canvases.
Bitmap DrawWholeScreen(const SheetOptions& options);
