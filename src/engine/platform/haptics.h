#pragma once

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None,
};

/// Rumbles the device, where it can rumble; elsewhere, and while no window is on display, it does nothing.
class Haptics {
 public:
  static void Play(HapticPreset preset);
  /// The device's plain vibration.
  static void Vibrate();
};
