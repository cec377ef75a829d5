#pragma once

#include "engine/ui/button.h"

namespace ZNTOOL {

/// A button that takes ten taps in quick succession for its click, and then opens the SDK's debug dialog.
class MultiTap5Button : public Button {
 public:
  static constexpr int RequiredTapCount = 10;
  /// A longer pause between taps starts the count again.
  static constexpr float ResetTime = 2;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  float _lastTap = 0;
  int _tapCount = 0;
};

}  // namespace ZNTOOL
