/*
 * Decides whether an ad may open, passes the request to the SDK's Zn::ADManager, and turns the
 * SDK's result into one true or false for the game. The SDK is addressed by the enum name of a
 * position, not by its value. The debug mode is read from CallActivity on each request. For a
 * rewarded video, videoOpen links the request to its later answer.
 */
#include "publisher/glue/ad_manager.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "publisher/ads/ad_manager.h"
#include "publisher/glue/call_activity.h"
#include "publisher/glue/game_log.h"
#include "publisher/glue/tj.h"

namespace ZNTOOL {

using Zn::ADManager;
using Zn::ADParam;
using Zn::ADResult;

AdManager* AdManager::Instance() {
  static AdManager instance;
  return &instance;
}

bool AdManager::IsAdReady(ADNAME adName) {
  const std::string name = EnumName(adName);
  const bool simulated = CallActivity::IsAdDebug();
  if (simulated) {
    GameLog::Log("debugReady:" + name);
  }
  // A name in adReady skips the SDK. A refusal is not kept, so the next call asks again.
  if (!adReady.contains(name)) {
    const Ref<ADManager> ads = ADManager::Instance();
    const bool ready = simulated || (ads && ads->IsAdReady(name));
    GameLog::Log(Format("{0}准备广告：{1}---广告状态：{2}", AdLog, name, ready));
    if (!ready) {
      return false;
    }
    adReady.insert(name);
  }
  TJ::Ad_video_ready(name);
  return true;
}

void AdManager::OpenAd(ADNAME adName) {
  const std::string name = EnumName(adName);
  GameLog::Log(Format("{0}打开插屏广告:{1}", AdLog, name));
  // In ad-debug mode nothing is opened here, and no caller is told, as this overload has no
  // callback.
  if (CallActivity::IsAdDebug() || RefuseIfBarred(adName)) {
    return;
  }
  // It is having a callback that makes the SDK silence the game while an interstitial plays.
  const ADManager::ADCallback ignoreResult = [](ADResult, const ADParam*) {};
  if (const Ref<ADManager> ads = ADManager::Instance()) {
    ads->OpenAd(name, adName == ADNAME::banner ? nullptr : ignoreResult, nullptr);
  }
}

void AdManager::OpenAd(ADNAME adName, std::function<void(bool)> callBackFun) {
  const std::string name = EnumName(adName);
  // Runs before the checks, so the native ad is closed even when the video is then refused.
  CloseAd(ADNAME::load_msg);
  if (CallActivity::IsAdDebug()) {
    GameLog::Log("debugOpen:" + name);
    CallIfSet(callBackFun, true);
    return;
  }
  const Ref<ADManager> ads = ADManager::Instance();
  // The tests stop at the first refusal. IsAdReady stands last because its true answer sends an
  // analytics event, which a barred request or one made during another video must not cause.
  if (!ads || RefuseIfBarred(adName) || RefuseIfVideoOpen(name) || !IsAdReady(adName)) {
    CallIfSet(callBackFun, false);
    return;
  }
  GameLog::Log(Format("{0}打开视频广告:{1}", AdLog, name));
  // The lambda outlives this call, so it holds copies of the name and the callback; `this` is the
  // static instance. It clears videoOpen before the callback runs, so that the callback can open
  // the next video itself.
  const auto onAnswer = [this, name, callBackFun](ADResult result, const ADParam*) {
    videoOpen = false;
    GameLog::Log(Format("视频adName:{0}--- 视频状态{1}", name, EnumName(result)));
    CallIfSet(callBackFun, result == ADResult::Success);
  };
  // Set first, as the answer may come before OpenAd returns.
  videoOpen = true;
  ads->OpenAd(name, onAnswer, nullptr);
}

void AdManager::CloseAd(ADNAME adName) {
  if (const Ref<ADManager> ads = ADManager::Instance()) {
    ads->CloseAd(EnumName(adName));
  }
}

bool AdManager::IsAdBe(ADNAME adName) const {
  return std::ranges::count(_plaqueName, adName) > 0;
}

bool AdManager::RefuseIfVideoOpen(const std::string& name) const {
  if (videoOpen) {
    GameLog::Log(Format("{0}视频广告已打开，不再打开:{1}", AdLog, name));
  }
  return videoOpen;
}

bool AdManager::RefuseIfBarred(ADNAME adName) const {
  if (!IsAdBe(adName)) {
    return false;
  }
  GameLog::Log("IsAdBeOpenInLevel---返回false");
  return true;
}

}  // namespace ZNTOOL
