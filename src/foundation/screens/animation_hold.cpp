/*
 * Keeps a shared count of running animations by letting each object add at most one to it. Taking
 * and releasing both go through SetHeld, as does disabling the component, so the count changes
 * only when the held state does.
 */
#include "foundation/screens/animation_hold.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "foundation/screens/canvas_controller.h"

namespace {

void CheckClip(const Animator& animator, const std::string& stateName, const std::string& message,
               Problems& problems) {
  const AnimationState* state = animator.Controller() ? animator.Controller()->Find(stateName) : nullptr;
  // A missing controller or state is reported just like a missing message.
  if (!state || std::ranges::count(state->events, message, &AnimationEvent::message) == 0) {
    problems.Report(Format("its animator needs a state \"{0}\" that sends \"{1}\"", stateName, message));
  }
}

}  // namespace

void AnimationHold::Take(Ref<SceneObject> object) {
  // An inactive object takes no share, since the disabling that would give it back may already be
  // past.
  if (object->IsActiveInHierarchy()) {
    object->GetOrAdd<AnimationHold>()->SetHeld(true);
  }
}

void AnimationHold::Release(Ref<SceneObject> object) {
  if (const Ref<AnimationHold> hold = object->Get<AnimationHold>()) {
    hold->SetHeld(false);
  }
}

void AnimationHold::CheckClips(Ref<SceneObject> object, const std::string& openState,
                               const std::string& closeState, Problems& problems) {
  if (const Ref<Animator> animator = object->Get<Animator>()) {
    CheckClip(*animator, openState, "OpenAnimationComplete", problems);
    CheckClip(*animator, closeState, "CloseAnimationComplete", problems);
  }
}

void AnimationHold::OnDisable() {
  SetHeld(false);
}

void AnimationHold::SetHeld(bool value) {
  // Makes repeated takes and releases harmless: a clip that restarts adds nothing, and a disable
  // after a release subtracts nothing.
  if (held == value) {
    return;
  }
  held = value;
  // The controller zeroes the count when it is created, which may come after an element has begun to open.
  CanvasController::SetAnimationCount(std::max(0, CanvasController::AnimationCount() + (held ? 1 : -1)));
}
