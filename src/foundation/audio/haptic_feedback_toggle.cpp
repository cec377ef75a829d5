/*
 * Flips the haptics switch at a click and shows the sprite for the result. The new state travels
 * to HapticFeedbackController through a static event, and the sprite is then chosen by asking that
 * class again.
 */
#include "foundation/audio/haptic_feedback_toggle.h"

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/haptic_feedback_controller.h"

using QuillfernExtension::HapticFeedbackController;

void HapticFeedbackToggle::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("image", image);
  fields.Value("activeSprite", activeSprite);
  fields.Value("inactiveSprite", inactiveSprite);
}

void HapticFeedbackToggle::RefreshSprite() {
  image->SetSprite(HapticFeedbackController::CurrentlyActive() ? activeSprite : inactiveSprite);
}

void HapticFeedbackToggle::OnButtonClicked() {
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
  const bool wanted = !HapticFeedbackController::CurrentlyActive();
  // Keeps the choice in a switch already saved even when no controller is there to answer the
  // event.
  if (Preferences::Has(HapticFeedbackController::kEnabledKey)) {
    Preferences::SetInt(HapticFeedbackController::kEnabledKey, wanted ? 1 : 0);
  }
  OnHapticsToggled.Raise(wanted);
  // Comes after the event, because a live controller reports its own member, which changes only in
  // its answer.
  RefreshSprite();
}

void HapticFeedbackToggle::OnCreate() {
  button = Get<Button>();
  RefreshSprite();
  clickListener = button->clicked.Add(WhileAlive([this] { OnButtonClicked(); }));
}

void HapticFeedbackToggle::OnDestroy() {
  if (button) {
    button->clicked.Remove(clickListener);
  }
}
