/*
 * Opens and closes ads and keeps the callbacks that wait for their answers. A request is logged,
 * its callbacks are stored under the position's name, and then mInterface carries it out; the
 * answer comes later and ends in Settle, which calls the stored callbacks and brings the sound
 * back. Boxes given in canvas units are turned into whole pixels on the way. Requests that wait
 * for readiness run as routines, one for each position, which CloseAd can stop.
 */
#include "publisher/ads/ad_manager.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/java/java_answers.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"
#include "publisher/ads/ad_android.h"
#include "publisher/sdk/android_bridge.h"
#include "publisher/sdk/development_host.h"
#include "publisher/sdk/sound.h"

namespace Zn {
namespace {

// The size comes first here, while a CanvasBox is filled with x and y first, so mind the order
// when building either from a list.
struct PixelBox {
  int width;
  int height;
  int x;
  int y;
};

/// Toward zero. A value past what an int holds is first brought to a place far off the screen, as its
/// conversion would be undefined.
int Truncate(float pixels) {
  // Well inside the range of a 32-bit int, which ends near 2.147e9. So 12.9 gives 12, -12.9 gives
  // -12, and 5e9 gives 1000000000.
  constexpr float kFarOffScreen = 1e9f;
  return static_cast<int>(std::clamp(pixels, -kFarOffScreen, kFarOffScreen));
}

PixelBox ToPixels(const CanvasBox& box) {
  const CanvasBox pixels = box.InPixels();
  return {Truncate(pixels.width), Truncate(pixels.height), Truncate(pixels.x), Truncate(pixels.y)};
}

PixelBox ToPixelsLogged(const CanvasBox& box, const char* pattern) {
  LogInfo(Format("winSizeW:{0} winSizeH:{1}", box.winWidth, box.winHeight));
  const PixelBox pixels = ToPixels(box);
  LogInfo(
      Format(pattern, pixels.width, pixels.height, pixels.x, pixels.y, Screen::Width(), Screen::Height()));
  return pixels;
}

void RequireCallback(bool given) {
  if (!given) {
    throw EngineFault("AddCallBackFun callBackFun is null !");
  }
}

/// Takes back one callback, and the position's entry with it when that was the last, so that no answer
/// finds an empty entry and restores the sound for nothing.
template <class... Args>
void Forget(std::map<std::string, Event<Args...>>& callbacks, const std::string& adName, EventToken token) {
  const auto found = callbacks.find(adName);
  if (found == callbacks.end()) {
    return;
  }
  // Takes out this one token, so callbacks that other calls left for the same position go on
  // waiting.
  found->second.Remove(token);
  if (found->second.IsEmpty()) {
    callbacks.erase(found);
  }
}

}  // namespace

void ADManager::init() {
  UseInterface<ADAndroid>();
  // An answer too long to be read still ends what waits for it.
  JavaAnswers::Await(Owner()->Name(), "VideoCallBack", [] { AnswerRefused("VideoCallBack"); });
  JavaAnswers::Await(Owner()->Name(), "MsgCallBack", [] { AnswerRefused("MsgCallBack"); });
}

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
  LogInfo("ADManger OpenAd : " + adName);
  // The banner is opened even when it is not ready. For other positions the caller hears NotReady
  // at once, and adStartFun is dropped uncalled.
  if (!IsAdReady(adName) && adName != "banner") {
    CallIfSet(callBackFun, ADResult::NotReady, nullptr);
    return;
  }
  // Without a result callback nothing would wait in callFunDt for Settle to end, and so nothing
  // would bring the sound back. Audio that is already paused is left as it is, and muting
  // remembers that for the failure path.
  const bool muting = callBackFun && !AudioOutput::IsPaused();
  if (muting) {
    Extend::Sound::SoundMute();
  }
  // The default token names no callback.
  const EventToken result = callBackFun ? AddCallBackFun(adName, callBackFun) : EventToken();
  const EventToken start = adStartFun ? AddPlayCallBackFun(adName, std::move(adStartFun)) : EventToken();
  try {
    // The callbacks are stored before this call, so that an answer cannot arrive ahead of them.
    mInterface->OpenAd(adName);
  } catch (const JavaError& error) {
    // No answer will come for this call, so the game must not stay silent nor its callbacks wait.
    ReportJavaFailure("openAd", error);
    if (muting) {
      Extend::Sound::SoundOpen();
    }
    Forget(callFunDt, adName, result);
    Forget(callOnShowFunDt, adName, start);
    // Called last, when the sound and the maps are restored, so that the callback may open another
    // ad. It is still valid because AddCallBackFun was given a copy.
    CallIfSet(callBackFun, ADResult::Failed, nullptr);
  }
}

bool ADManager::IsAdReady(const std::string& adName) {
  return DevelopmentHost::IsOn() || mInterface->IsAdReady(adName);
}

void ADManager::CloseAd(const std::string& adName) {
  LogInfo("ADManger CloseAd : " + adName);
  // A routine still waiting for this position would otherwise open the ad after it was closed.
  // Callbacks already stored stay until an answer or the time limit ends them.
  if (const auto waiting = ysEnumDics.extract(adName)) {
    StopRoutine(waiting.mapped());
  }
  mInterface->CloseAd(adName);
}

EventToken ADManager::AddCallBackFun(const std::string& adName, ADCallback callBackFun) {
  RequireCallback(callBackFun != nullptr);
  // Keeps the count of a position that already waits: a callback added after 10 seconds shares the
  // 5 that are left of the 15.
  secondsUnanswered.try_emplace(adName, 0);
  return callFunDt[adName].Add(std::move(callBackFun));
}

EventToken ADManager::AddPlayCallBackFun(const std::string& adName, AdStartCallback callBackFun) {
  RequireCallback(callBackFun != nullptr);
  return callOnShowFunDt[adName].Add(std::move(callBackFun));
}

void ADManager::OpenNativeAd(Ref<UiRect> rect, const std::string& adName) {
  const CanvasBox box = ConvertNativeParam(rect);
  OpenAd(adName, box.width, box.height, box.x, box.y, box.winWidth, box.winHeight);
}

void ADManager::OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                       float winSizeH) {
  const PixelBox box =
      ToPixelsLogged({x, y, width, height, winSizeW, winSizeH}, " w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}");
  OpenAd(adName, box.width, box.height, box.x, box.y);
}

void ADManager::OpenYsAd(Ref<UiRect> rect, const std::string& adName) {
  const CanvasBox box = ConvertNativeParam(rect);
  OpenYsAd(adName, box.width, box.height, box.x, box.y, box.winWidth, box.winHeight);
}

void ADManager::OpenYsAd(const std::string& adName, float width, float height, float x, float y,
                         float winSizeW, float winSizeH) {
  const PixelBox box = ToPixelsLogged({x, y, width, height, winSizeW, winSizeH},
                                      "openYsAd: w: {0}  h:{1}  x:{2}  y:{3}, {4},{5}");
  OpenYsAd(adName, box.width, box.height, box.x, box.y);
}

void ADManager::OpenYsAdWhenReady(Ref<UiRect> rect, const std::string& positionName) {
  // The rectangle is measured when the ad opens, not now, so a move during the wait counts. The
  // overload with numbers keeps those it was given.
  OpenWhenReady(positionName, [=, this] { OpenYsAd(rect, positionName); });
}

void ADManager::OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x,
                                  float y, float winSizeW, float winSizeH) {
  OpenWhenReady(positionName, [=, this] { OpenYsAd(positionName, width, height, x, y, winSizeW, winSizeH); });
}

void ADManager::OpenWhenReady(const std::string& positionName, Action open) {
  // A new position gets an empty handle, which is not running, and a finished one is replaced.
  // While one is running, a second request is dropped and the first one's box stands.
  RoutineHandle& waiting = ysEnumDics[positionName];
  if (waiting.IsRunning()) {
    LogWarning("Don't open same positionName repeated!");
    return;
  }
  waiting = StartRoutine(ExecuteWhenAdReady(positionName, std::move(open)));
}

// Both parameters are taken by value, as the routine outlives the call that started it and
// references could dangle across the wait.
Routine ADManager::ExecuteWhenAdReady(std::string positionName, Action open) {
  while (!IsAdReady(positionName)) {
    co_await Wait::Seconds(1);
  }
  LogInfo("ExecuteWhenAdReady callback");
  open();
}

CanvasBox ADManager::ConvertNativeParam(Ref<UiRect> rect) {
  return CanvasBox::Measure(rect, CanvasBox::Point::TopLeft).value_or(CanvasBox());
}

std::string ADManager::GetRectJson(Ref<UiRect> rect) {
  LogInfo("ADManger getRectJson : 整理rect数据为json");
  const PixelBox box = ToPixels(ConvertNativeParam(rect));
  Json json;
  json.Set("w", box.width);
  json.Set("h", box.height);
  json.Set("x", box.x);
  json.Set("y", box.y);
  LogInfo("ADManger getRectJson : " + json.Dump());
  return json.Dump();
}

std::optional<std::string> ADManager::GetNativeData(const std::string& adName) {
  if (!IsAdReady(adName)) {
    return std::nullopt;
  }
  return mInterface->GetNativeData(adName);
}

void ADManager::ShowMsgAD(const std::string& adName, Ref<UiRect> showRect,
                          const std::vector<Ref<UiRect>>& clickRect, ADCallback callBackFun1,
                          ADCallback callBackFun2) {
  LogInfo("ADManger ShowMsgAD : " + adName);
  if (callBackFun1) {
    msgCallFunDt[adName].Add(std::move(callBackFun1));
  }
  if (callBackFun2) {
    // This callback joins those of the videos, so VideoCallBack or the time limit ends it, while
    // callBackFun1 waits for MsgCallBack and has no time limit.
    AddCallBackFun(adName, std::move(callBackFun2));
  }
  Extend::Sound::SoundStatus();

  const std::string shown = GetRectJson(showRect);
  std::vector<std::string> clickable;
  for (const Ref<UiRect>& rect : clickRect) {
    clickable.push_back(GetRectJson(rect));
  }
  // The rectangles are already JSON text, so they are joined as they are. With no click rectangles
  // the list comes out as [].
  const std::string rectInfo = R"({"showRect":)" + shown + R"(,"clickRect":[)" + Join(clickable, ",") + "]}";
  LogInfo("ADManger ShowMsgAD json : " + rectInfo);
  mInterface->ShowMsgAD(adName, rectInfo);
}

void ADManager::CloseMSGAD(const std::string& adName) {
  LogInfo("ADManger CloseMSGAD : " + adName);
  mInterface->CloseMSGAD(adName);
}

}  // namespace Zn
