/*
 * Turns button clicks into one static event that carries the authored preset. All buttons of this
 * type share it, so HapticFeedbackController needs just one listener.
 */
#pragma once

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"

class Button;

/// Gives the button on its object a haptic answer.
class HapticFeedbackUIButton : public Component {
 public:
  static inline Event<HapticPreset> OnHapticButtonPressed;

  void Describe(Fields& fields) override;

  void OnButtonClicked() { OnHapticButtonPressed.Raise(_hapticType); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  HapticPreset _hapticType = HapticPreset::Selection;

  Ref<Button> button;
  EventToken clickListener{};
};
