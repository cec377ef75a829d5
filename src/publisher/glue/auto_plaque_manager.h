#pragma once

#include "publisher/toolui/mono_singleton.h"

namespace ZNTOOL {

/// Shows the offer of a work-speed boost again and again while the player stays in the garden.
class AutoPlaqueManager : public MonoSingleton<AutoPlaqueManager> {
 public:
  /// Starts the loop, which runs on real time and never ends.
  void ShowPlaque();

  /// Seconds between two offers.
  int IsPlaqueTime = 40;
  /// Whether the garden screen is open. That screen sets it.
  bool IsPlaque = false;

 private:
  Routine SetAutoPlaque();
};

}  // namespace ZNTOOL
