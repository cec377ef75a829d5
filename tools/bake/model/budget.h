#pragma once

#include "bake/model/part.h"

namespace bake {

/// Gives every solid its mesh, and returns the number of triangles. The solids that share a budget all
/// get the same tolerance, the finest that fits, so that triangles go where they are seen.
size_t MeshModel(Part& model);

}  // namespace bake
