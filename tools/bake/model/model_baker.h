#pragma once

#include "bake/tree/job.h"

namespace bake {

/// Turns a model recipe (docs/models.md) into binary glTF.
void BakeModel(Job& job);

}  // namespace bake
