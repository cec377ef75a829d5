#pragma once

#include "bake/mesh/field.h"
#include "bake/recipe/value.h"

namespace bake {

/// Where an entry of "paint" applies, in the space of the model; empty if it applies everywhere.
Distance ReadRegion(const Value& entry, const Mat4& matrix, const Field& target);

Vec3 RandomSurfacePoint(const Field& field, Dice& dice);

}  // namespace bake
