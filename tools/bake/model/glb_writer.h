#pragma once

#include <string>

#include "bake/model/part.h"

namespace bake {

/// A meshed model as binary glTF, which is right-handed: x is negated and the winding flipped.
std::string WriteGlb(const Part& model);

}  // namespace bake
