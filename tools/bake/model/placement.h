#pragma once

#include "bake/mesh/field.h"
#include "bake/recipe/value.h"

namespace bake {

/// Where each copy of a shape goes, in the space of the model: its own "at", "rotate", "scale" and
/// "stick", under its "copies", "repeat", "ring" and "mirror". `ground` is what it can stick to.
std::vector<Mat4> ReadPlacements(const Value& shape, const Mat4& parent, const std::vector<Field>& ground);

/// The turn that takes something which faces the front to face the side that `side` names.
Mat4 ReadFacing(const Value& side);

/// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const Value& axis);

}  // namespace bake
