#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher/ads/ad_base.h"
#include "publisher/ads/ad_param.h"
#include "publisher/sdk/canvas_box.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

enum class CoolSplash { Show, Error, Close, Loading, OpenSuccess, OpenFail };

/// The SDK's entry for every kind of ad, each named by its position. It keeps the game silent while a video
/// plays. The game goes through ZNTOOL::AdManager instead.
///
/// The callbacks given for one position all run on that position's next answer, once. A video or
/// interstitial that has had no answer for kMostSecondsUnanswered while the game is in front is over, as
/// failed: on a phone it plays in front of the game, so time away from the game does not count, nor time
/// when an answer has come and waits its turn.
class ADManager : public Extend::MonoSingleton<ADManager, ADBase> {
 public:
  /// `param` is null when the ad was not even opened, or when its answer could not be read.
  using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
  using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
  using AdClickCallback = std::function<void(const std::string& adName)>;
  using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;

  static constexpr double kMostSecondsUnanswered = 15;

  void Describe(Fields& fields) override;
  void init() override;

  // Videos, interstitials and the banner.
  void OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun);
  bool IsAdReady(const std::string& adName);
  void CloseAd(const std::string& adName);
  /// These two throw when there is no callback, and give what takes it back.
  EventToken AddCallBackFun(const std::string& adName, ADCallback callBackFun);
  EventToken AddPlayCallBackFun(const std::string& adName, AdStartCallback callBackFun);

  // Ads laid over a box of the screen, given as a rectangle, in design units or in pixels.
  void OpenNativeAd(Ref<UiRect> rect, const std::string& adName);
  void OpenAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
              float winSizeH);
  void OpenAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    mInterface->OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
  }
  void OpenYsAd(Ref<UiRect> rect, const std::string& adName);
  void OpenYsAd(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                float winSizeH);
  void OpenYsAd(const std::string& adName, int pxWidth, int pxHeight, int pxX, int pxY) {
    mInterface->OpenYsAd(adName, pxWidth, pxHeight, pxX, pxY);
  }
  /// Asks once a second until the position is ready, or is closed.
  void OpenYsAdWhenReady(Ref<UiRect> rect, const std::string& positionName);
  void OpenYsAdWhenReady(const std::string& positionName, float width, float height, float x, float y,
                         float winSizeW, float winSizeH);
  /// The rectangle's top left corner and size on its canvas; all zero when it is on none.
  static CanvasBox ConvertNativeParam(Ref<UiRect> rect);
  static std::string GetRectJson(Ref<UiRect> rect);

  // Message ads, which the game draws itself.
  /// Nothing while the position is not ready.
  std::optional<std::string> GetNativeData(const std::string& adName);
  void ShowMsgAD(const std::string& adName, Ref<UiRect> showRect, const std::vector<Ref<UiRect>>& clickRect,
                 ADCallback callBackFun1, ADCallback callBackFun2);
  void CloseMSGAD(const std::string& adName);

  // Settings and facts.
  bool IsAdBeOpenInLevel(const std::string& adName, int level) {
    return mInterface->IsAdBeOpenInLevel(adName, level);
  }
  std::string GetAdPositionParam(const std::string& positionName, const std::string& param) {
    return mInterface->GetAdPositionParam(positionName, param);
  }
  bool IsAdTypeExist(const std::string& positionName) { return mInterface->IsAdTypeExist(positionName); }
  int GetVideoLimitOpenNum() { return mInterface->GetVideoLimitOpenNum(); }
  int GetBannerHeight() { return mInterface->GetBannerHeight("banner"); }
  void SetIsShowPcAd(bool isShow) { mInterface->SetIsShowPcAd(isShow); }
  void SetWakeAdFlag(bool isHide) { mInterface->SetHideAdFlag(isHide); }
  bool GetWakeAdFlag() { return mInterface->GetHideAdFlag(); }
  void OpenAutoPos(const std::string& adName) { mInterface->OpenAutoPos(adName); }
  void CloseAutoPos(const std::string& pos) { mInterface->CloseAutoPos(pos); }
  void RegisterAdClickedCallFun(AdClickCallback action) { adClickFun = std::move(action); }
  void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
  void SetCoolSplashCallBack(CoolSplashDelegate func) { coolSplashCallBack = std::move(func); }

  // Java's answers.
  void VideoCallBack(const std::string& param);
  void MsgCallBack(const std::string& param);
  void AdStart(const std::string& param);
  void AdClicked(const std::string& positionName);
  void CoolSplashCallBack(const std::string& param);

 private:
  using AdCallbacks = std::map<std::string, Event<ADResult, const ADParam*>>;

  void OnFrame() override;
  void OnPause(bool paused) override { isPaused = paused; }
  void OnFocus(bool focused) override { hasFocus = focused; }

  /// The one place where ads end: the callbacks of `kind` waiting for `position`, or for every position
  /// when there is none, are taken out, the sound comes back, and they are called.
  void Settle(AdCallbacks& kind, const std::optional<std::string>& position, ADResult result,
              const ADParam* param);
  void EndUnanswered();
  /// A refused answer cannot name its position, so it ends every ad of its kind.
  static void AnswerRefused(const std::string& message);
  void OpenWhenReady(const std::string& positionName, Action open);
  Routine ExecuteWhenAdReady(std::string positionName, Action open);

  AdCallbacks callFunDt;
  AdClickCallback adClickFun;
  std::map<std::string, Event<bool, const std::string&>> callOnShowFunDt;
  AdCallbacks msgCallFunDt;
  CoolSplashDelegate coolSplashCallBack;
  /// The routines that wait for a position to be ready.
  std::map<std::string, RoutineHandle> ysEnumDics;
  /// How long each position of callFunDt has waited for its answer with the game in front.
  std::map<std::string, double> secondsUnanswered;
  bool hasFocus = true;
  bool isPaused = false;
};

}  // namespace Zn
