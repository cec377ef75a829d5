#pragma once

/// Vibrations by strength.
class GameVibration {
 public:
  /// 0 is light, 1 medium and 2 strong; anything else lies between the last two.
  static void SetVibrator(int i);
  /// One plain vibration of the device.
  static void GetPermission();
};
