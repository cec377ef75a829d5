/*
 * Averages the frame rate over about a second of unscaled time, so that slowing the game's clock
 * does not skew it.
 */
#include "publisher/debug/fps.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "publisher/glue/call_activity.h"

void FPS::Describe(Fields& fields) {
  fields.Value("FpsText", FpsText);
}

void FPS::OnFirstFrame() {
  if (!ZNTOOL::CallActivity::DebugMenu()) {
    FpsText->Owner()->SetActive(false);
  }
}

void FPS::OnFrame() {
  time += Clock::UnscaledDeltaTime();
  ++frameCount;
  if (time >= 1) {
    // 61 frames in 1.02 seconds make 59.8, shown as 59.
    FpsText->SetText(ToText(static_cast<int>(static_cast<float>(frameCount) / time)));
    time = 0;
    frameCount = 0;
  }
}
