#include "app/game_types.h"

#include "engine/engine_types.h"

void RegisterGameTypes() {
  RegisterEngineTypes();
  RegisterFoundationTypes();
  RegisterLevelTypes();
  RegisterShellTypes();
  RegisterGardenTypes();
  RegisterPublisherTypes();
  RegisterGeometryTypes();
}
