#pragma once

#include "bake/model/solid.h"

namespace bake {

/// Melts solids into one, each adding to, cutting or trimming those before it. Every place keeps the
/// paint of the solid that is nearest to it; `fade` is the width over which their colours meet.
Solid Blend(const std::vector<Solid>& members, float fade);

/// Leaves only a wall of this thickness, just inside the surface.
void Hollow(Field& field, float thickness);

/// Raises and lowers the surface by up to `height`, in lumps of about `size`.
void AddBumps(Field& field, float height, float size);

}  // namespace bake
