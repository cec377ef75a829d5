/*
 * Pointer events only note the press and its time; `Squash` works out the scale from these
 * whenever it is asked, so nothing has to run each frame.
 */
#include "engine/ui/control.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"

void Control::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Value("interactable", interactable);
  fields.Value("squash", squash);
}

bool Control::IsUsable() const {
  for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && !group->interactable) {
      return false;
    }
  }
  return interactable && IsRunning();
}

Vec2 Control::Squash() const {
  constexpr float kPressSeconds = 0.06f;
  constexpr float kWobbleSeconds = 0.35f;
  // Real time, since some dialogs stop the game's.
  const float seconds = Clock::UnscaledTime() - changedAt;
  float depth = 0;
  if (pressed) {
    depth = Clamp01(seconds / kPressSeconds);
  } else if (seconds < kWobbleSeconds) {
    const float progress = seconds / kWobbleSeconds;
    // Starts at the full depth and swings out: a third of the way through it is -1 * 4/9, about
    // -0.44, which draws the control larger than its size.
    depth = std::cos(progress * 3 * kPi) * (1 - progress) * (1 - progress);
  }
  return 1.0f - Vec2(0.4f, 1) * squash * depth;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) {
    pressed = true;
    changedAt = Clock::UnscaledTime();
  }
}

void Control::OnPointerUp(const PointerEvent&) {
  // Usability is not asked here, so a control switched off during a press is still released.
  if (pressed) {
    pressed = false;
    changedAt = Clock::UnscaledTime();
  }
}

void Control::OnDisable() {
  pressed = false;
}
