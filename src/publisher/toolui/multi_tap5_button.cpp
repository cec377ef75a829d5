/*
 * Counts taps in unscaled time and passes only the tenth on to the base button.
 */
#include "publisher/toolui/multi_tap5_button.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "publisher/core/core_manager.h"

namespace ZNTOOL {

void MultiTap5Button::OnPointerClick(const PointerEvent& event) {
  const float now = Clock::UnscaledTime();
  if (now - _lastTap > ResetTime) {
    _tapCount = 0;
  }
  // The pause runs from the previous tap, not the first.
  _lastTap = now;
  if (++_tapCount < RequiredTapCount) {
    return;
  }
  Button::OnPointerClick(event);
  LogInfo("打开调试");
  Zn::CoreManager::Instance()->ShowVQDebugDialog();
  _tapCount = 0;
}

}  // namespace ZNTOOL
