/*
 * Registers Animator and has the JSON files in "animations" checked with
 * AnimationController::Load.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/assets/content_check.h"

void RegisterAnimationTypes() {
  TypeRegistry::Add<Animator>();
  ContentCheck::AddFileKind("animations", ".json", AnimationController::Load);
}
