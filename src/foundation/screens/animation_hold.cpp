#include "foundation/screens/animation_hold.h"

#include "foundation/screens/canvas_controller.h"

void AnimationHold::Take(Ref<SceneObject> object) {
  if (object->IsActiveInHierarchy()) {
    object->GetOrAdd<AnimationHold>()->SetHeld(true);
  }
}

void AnimationHold::Release(Ref<SceneObject> object) {
  if (const Ref<AnimationHold> hold = object->Get<AnimationHold>()) {
    hold->SetHeld(false);
  }
}

void AnimationHold::OnDisable() {
  SetHeld(false);
}

void AnimationHold::SetHeld(bool value) {
  if (held == value) {
    return;
  }
  held = value;
  // The controller zeroes the count when it is created, which may come after an element has begun to open.
  CanvasController::SetAnimationCount(std::max(0, CanvasController::AnimationCount() + (held ? 1 : -1)));
}
