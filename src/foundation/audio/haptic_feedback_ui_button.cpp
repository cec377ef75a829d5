/*
 * Hooks OnButtonClicked to the button on its object when created, and unhooks it when destroyed if
 * the button is still there.
 */
#include "foundation/audio/haptic_feedback_ui_button.h"

#include "engine/ui/button.h"

void HapticFeedbackUIButton::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("_hapticType", _hapticType);
}

void HapticFeedbackUIButton::OnCreate() {
  button = Get<Button>();
  clickListener = button->clicked.Add(WhileAlive([this] { OnButtonClicked(); }));
}

void HapticFeedbackUIButton::OnDestroy() {
  if (button) {
    button->clicked.Remove(clickListener);
  }
}
