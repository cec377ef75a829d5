#pragma once

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"

namespace QuillfernExtension {

/// Plays haptic presets, no closer together than a tenth of a second, behind a saved switch of its own.
/// It goes with its scene; with none, requests do nothing.
class HapticFeedbackController : public Component {
 public:
  /// The preference that holds the switch: 1 is on.
  static constexpr const char* kEnabledKey = "HapticsEnabled";

  static inline Event<bool> OnHapticsEnabledChanged;

  /// `force` plays it even right after another.
  static void TriggerHaptics(HapticPreset type, bool force = false);
  /// With no controller, what one would find saved.
  static bool CurrentlyActive();

  void OnHapticsToggled(bool value);
  void OnPauseMusicRequested(bool shouldPause) { _hapticsPaused = shouldPause; }
  void OnButtonPressed(HapticPreset buttonHapticType) { TriggerHaptics(buttonHapticType, true); }

 private:
  static constexpr float _hapticMinimumDelay = 0.1f;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void SetCurrentlyActive(bool value);

  static inline Ref<HapticFeedbackController> _instance;

  float _hapticTimer = 0;
  bool _currentlyActive = false;
  bool _hapticsPaused = false;
  EventToken buttonListener{};
  EventToken toggleListener{};
};

}  // namespace QuillfernExtension
