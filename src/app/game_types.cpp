/*
 * Calls the engine's list first, then one list for each of six game folders, and adds the five
 * content rules after the types.
 */
#include "app/game_types.h"

#include "app/content_rules/content_rules.h"
#include "engine/assets/content_check.h"
#include "engine/engine_types.h"

void RegisterGameTypes() {
  RegisterEngineTypes();
  RegisterFoundationTypes();
  RegisterLevelTypes();
  RegisterShellTypes();
  RegisterGardenTypes();
  RegisterPublisherTypes();
  RegisterGeometryTypes();
  for (const auto rule : {CheckNames, CheckAnimatorStates, CheckLevels, CheckIngredients, CheckBodies}) {
    ContentCheck::AddRule(rule);
  }
}
