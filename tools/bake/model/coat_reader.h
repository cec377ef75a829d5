#pragma once

#include "bake/mesh/mesh.h"
#include "bake/recipe/value.h"

namespace bake {

/// Reads "#RGB", "#RRGGBB" or a palette name, followed by any of "*0.8" (darker), "+0.3" (towards
/// white) and "@R" (tinted by that channel). "@R" alone is white in that channel.
Coat ReadCoat(const Value& value);

}  // namespace bake
