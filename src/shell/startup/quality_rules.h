#pragma once

/// Picks the graphics quality level from what the device says about itself.
class QualityRules {
 public:
  /// By device model, and then by Android version or shader level.
  static void ApplyInPreloader();
  /// The reduced rule, for a start that skipped the preloader.
  static void ApplyWithoutPreloader();
};
