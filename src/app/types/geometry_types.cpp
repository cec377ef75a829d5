#include "app/game_types.h"
#include "engine/assets/type_registry.h"

void RegisterGeometryTypes() {}
