#include "engine/engine_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes() {
  RegisterRenderTypes();
  RegisterUiTypes();
}
