/*
 * Forwards the ad operations that ADManager asks for to the Java side through AndroidBridge and
 * hands back Java's immediate replies. How an ad ends is not returned here: it arrives later as a
 * message to ADManager. Operations without an override, such as init and SetIsShowPcAd, keep the
 * empty bodies of ADBase.
 */
#pragma once

#include "publisher/ads/ad_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the ad operations into one call of Java, under the name that Java knows.
class ADAndroid : public ADBase {
 public:
  /// Throws JavaError: ADManager has to undo what it did for this call when the call fails.
  void OpenAd(const std::string& adName) override { AndroidBridge::Instance().CallFun("openAd", adName); }
  // Shares the Java name openYsAd with OpenYsAd below. The two calls differ in their arguments:
  // five here, and a sixth, the constant 1, there. ADManager gives the box in pixels.
  void OpenAd(const std::string& adName, int width, int height, int x, int y) override {
    Bridge().CallFun("openYsAd", adName, width, height, x, y);
  }
  void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override {
    Bridge().CallFun("openYsAd", adName, width, height, x, y, 1);
  }
  void CloseAd(const std::string& adName) override { Bridge().CallFun("closeAd", adName); }
  bool IsAdReady(const std::string& adName) override { return Bridge().CallFun<bool>("isAdReady", adName); }
  bool IsAdBeOpenInLevel(const std::string& adName, int level) override {
    return Bridge().CallFun<bool>("isAdBeOpenInLevel", adName, level);
  }
  std::string GetAdPositionParam(const std::string& adName, const std::string& param) override {
    return Bridge().CallFun<std::string>("getAdPositionParam", adName, param);
  }
  bool IsAdTypeExist(const std::string& adType) override {
    return Bridge().CallFun<bool>("isAdTypeExist", adType);
  }
  int GetVideoLimitOpenNum() override { return Bridge().CallFun<int>("getVideoLimitOpenNum"); }
  std::string GetNativeData(const std::string& posName) override {
    return Bridge().CallFun<std::string>("getNativeData", posName);
  }
  // rectInfo is JSON text, put together by ADManager::ShowMsgAD.
  void ShowMsgAD(const std::string& posName, const std::string& rectInfo) override {
    Bridge().CallFun("showMsgAD", posName, rectInfo);
  }
  void CloseMSGAD(const std::string& posName) override { Bridge().CallFun("closeMSGAD", posName); }
  // The flag crosses to Java as an int, 1 or 0, and GetHideAdFlag reads it back the same way, so a
  // reply other than 1 counts as false.
  void SetHideAdFlag(bool isHide) override { Bridge().CallFun("setHideAdFlag", isHide ? 1 : 0); }
  bool GetHideAdFlag() override { return Bridge().CallFun<int>("getHideAdFlag") == 1; }
  void OpenAutoPos(const std::string& pos) override { Bridge().CallFun("openAutoPos", pos); }
  void CloseAutoPos(const std::string& pos) override { Bridge().CallFun("closeAutoPos", pos); }
  int GetBannerHeight(const std::string& pos) override {
    return Bridge().CallFun<int>("getBannerHeight", pos);
  }
};

}  // namespace Zn
