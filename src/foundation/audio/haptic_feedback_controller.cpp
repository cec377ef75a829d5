/*
 * Answers haptic requests through one current controller, which listens to the static events of
 * the buttons and the toggle. A request passes the pause flag and the switch first, then the delay
 * timer. The switch lives both in a member and in the preferences, and SetCurrentlyActive writes
 * the two together.
 */
#include "foundation/audio/haptic_feedback_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "foundation/audio/haptic_feedback_toggle.h"
#include "foundation/audio/haptic_feedback_ui_button.h"

namespace QuillfernExtension {

namespace {

// With nothing saved the switch counts as on.
bool SavedSwitch() {
  return Preferences::GetInt(HapticFeedbackController::kEnabledKey, 1) == 1;
}

}  // namespace

void HapticFeedbackController::TriggerHaptics(HapticPreset type, bool force) {
  if (!_instance || _instance->_hapticsPaused || !_instance->_currentlyActive) {
    return;
  }
  // `force` skips only this delay; a pause or a switch that is off still blocks the request.
  if (_instance->_hapticTimer > 0 && !force) {
    return;
  }
  LogInfo("HAPTIC!");
  Haptics::Play(type);
  _instance->_hapticTimer = _hapticMinimumDelay;
}

bool HapticFeedbackController::CurrentlyActive() {
  return _instance ? _instance->_currentlyActive : SavedSwitch();
}

void HapticFeedbackController::OnHapticsToggled(bool value) {
  SetCurrentlyActive(value);
  OnHapticsEnabledChanged.Raise(_currentlyActive);
}

void HapticFeedbackController::OnCreate() {
  _instance = this;
  // Writes back what it has just read, so the key exists from here on, even if it did not before.
  SetCurrentlyActive(SavedSwitch());
  buttonListener = HapticFeedbackUIButton::OnHapticButtonPressed.Add(
      WhileAlive([this](HapticPreset type) { OnButtonPressed(type); }));
  toggleListener =
      HapticFeedbackToggle::OnHapticsToggled.Add(WhileAlive([this](bool value) { OnHapticsToggled(value); }));
}

void HapticFeedbackController::OnFrame() {
  _hapticTimer -= Clock::DeltaTime();
}

// The events are static and outlive this controller, so its listeners must be taken off them.
void HapticFeedbackController::OnDestroy() {
  HapticFeedbackUIButton::OnHapticButtonPressed.Remove(buttonListener);
  HapticFeedbackToggle::OnHapticsToggled.Remove(toggleListener);
}

void HapticFeedbackController::SetCurrentlyActive(bool value) {
  _currentlyActive = value;
  Preferences::SetInt(kEnabledKey, value ? 1 : 0);
}

}  // namespace QuillfernExtension
