#pragma once

#include "bake/mesh/layer.h"
#include "bake/recipe/value.h"

namespace bake {

/// The layers of a shape's "paint", and of its "color" if that is a gradient. `matrix` is the
/// shape's space, and `target` the surface that is to be painted.
std::vector<Layer> ReadPaint(const Value& shape, const Mat4& matrix, const Field& target);

}  // namespace bake
