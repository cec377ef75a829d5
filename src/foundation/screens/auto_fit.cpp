/*
 * Measures the screen once, on the first frame, so a later change of size or orientation leaves
 * the offset as it was.
 */
#include "foundation/screens/auto_fit.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"

void AutoFit::OnFirstFrame() {
  constexpr float kNotchHeight = 52;
  rect = Get<UiRect>();
  const float ratio = Screen::Size().y / Screen::Size().x;
  LogInfo(ToText(State()) + "--当前屏幕比例：" + ToText(ratio));
  if (ratio > State()) {
    rect->SetUpperRightOffset({0, -kNotchHeight});
  }
}
