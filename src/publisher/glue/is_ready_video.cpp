/*
 * Ties a button to one ad position. The first frame sets the scale by whether the ad is ready, a
 * routine asks again every two seconds until it is, and a click opens the video. The object is
 * hidden by a scale of zero and stays active.
 */
#include "publisher/glue/is_ready_video.h"

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "publisher/glue/ad_manager.h"

using ZNTOOL::AdManager;

void IsReadyVideo::Describe(Fields& fields) {
  fields.Value("adName", adName);
  fields.Value("handler", handler);
  fields.Message("OpenAD", &IsReadyVideo::OpenAD);
}

void IsReadyVideo::OpenAD() {
  // The answer may come after this object is gone, so the callback is bound to its lifetime.
  AdManager::Instance()->OpenAd(adName, WhileAlive([this](bool success) { OnVideoEnded(success); }));
}

void IsReadyVideo::OnFirstFrame() {
  // Must be read before the scale is set below, or the authored size would be lost.
  localState = Owner()->LocalScale();
  isAdReady = AdManager::Instance()->IsAdReady(adName);
  Owner()->SetLocalScale(isAdReady ? localState : Vec3(0));
  StartRoutine(WaitUntilReady());
  openVideo = Get<Button>();
  openVideo->clicked.Add(WhileAlive([this] { OpenAD(); }));
}

Routine IsReadyVideo::WaitUntilReady() {
  while (!isAdReady) {
    co_await Wait::Seconds(2);
    isAdReady = AdManager::Instance()->IsAdReady(adName);
    // Only a position that has a preference of its own stays hidden while it is not ready.
    if (Preferences::GetInt(EnumName(adName)) == 0) {
      Owner()->SetLocalScale(Vec3(1));
    } else {
      Owner()->SetLocalScale(isAdReady ? localState : Vec3(0));
    }
  }
}

void IsReadyVideo::OnVideoEnded(bool success) {
  // callBack hears failures too, and runs before the reward messages, which are sent only on
  // success.
  CallIfSet(callBack, success);
  if (!success) {
    return;
  }
  for (const MessageCall& call : handler) {
    call.Send();
  }
}
