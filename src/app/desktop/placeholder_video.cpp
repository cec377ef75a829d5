/*
 * Shows the countdown card and posts the ad manager's messages. Play announces the start and
 * begins the countdown; running out and Close both lead to End, which answers and removes the
 * page.
 */
#include "app/desktop/placeholder_video.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/java/java_answers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "publisher/ads/ad_param.h"

void PlaceholderVideo::Answer(const std::string& position, bool watched) {
  Zn::ADParam answer;
  answer.palatformName = "placeholder";
  answer.adName = position;
  answer.adResult = static_cast<int>(watched ? Zn::ADResult::Success : Zn::ADResult::Failed);
  JavaAnswers::Post("ADManager", "VideoCallBack", answer.ToString());
}

void PlaceholderVideo::Describe(Fields& fields) {
  fields.Value("countdown", countdown);
  fields.Value("progress", progress);
  fields.Message("Close", &PlaceholderVideo::Close);
}

void PlaceholderVideo::Play(const std::string& adPosition) {
  position = adPosition;
  JavaAnswers::Post("ADManager", "AdStart", "true#" + position);
  StartRoutine(CountDown());
}

Routine PlaceholderVideo::CountDown() {
  float left = kSeconds;
  while (left > 0) {
    // Rounds up, so the card never shows 0: with 2.4 seconds left it says 3, and the bar is at
    // 0.2.
    countdown->SetText(ToText(static_cast<int>(std::ceil(left))));
    progress->SetFillAmount(1 - left / kSeconds);
    co_await Wait::NextFrame();
    left -= Clock::UnscaledDeltaTime();
  }
  End(true);
}

void PlaceholderVideo::End(bool watched) {
  // Close can come more than once or meet the end of the countdown; the first to arrive decides
  // the answer.
  if (!std::exchange(hasEnded, true)) {
    Answer(position, watched);
    Destroy(Owner());
  }
}
