#include "engine/engine_types.h"

#include "engine/assets/type_registry.h"

void RegisterEngineTypes() {}
