#pragma once

#include <string>

#include "engine/java/java_call.h"

namespace Zn {

/// The SDK's analytics reports, each with its answer on a platform that lacks it.
class TjBase {
 public:
  virtual ~TjBase() = default;

  virtual void init() {}
  virtual void TJCustomEvent(const std::string& /*eventId*/) {}
  virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/) {}
  virtual void TJCustomEvent(const std::string& /*eventId*/, const std::string& /*label*/, bool /*isRun*/) {}
  virtual void TJCustomEvent(const std::string& /*eventId*/, const JavaMap& /*attributes*/) {}
  virtual void TJEventValue(const std::string& /*eventId*/, const JavaMap& /*attributes*/, int /*duration*/) {
  }
  virtual void StartLevel(const std::string& /*level*/) {}
  virtual void FinishLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  virtual void FailLevel(const std::string& /*level*/, const std::string& /*score*/) {}
  virtual void TJPay(double /*money*/, double /*coin*/, int /*source*/) {}
  virtual void TJPayAndBuy(double /*money*/, const std::string& /*item*/, int /*number*/, double /*price*/,
                           int /*source*/) {}
  virtual void onPageStart(const std::string& /*sid*/) {}
  virtual void onPageEnd(const std::string& /*sid*/) {}
  virtual void ChargeResult(const std::string& /*tradeId*/) {}
  virtual void KqCallFunc(const std::string& /*funcName*/, const std::string& /*arg1*/,
                          const std::string& /*arg2*/, const std::string& /*arg3*/) {}
  virtual void TjSendShowEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjSendClickEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjSendVideoShowEvent(const std::string& /*val*/) {}
  virtual void TjSendLevelEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjSendAccountEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjSendShareEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjSendTrackingEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
  virtual void TjPayPurchase(const std::string& /*orderId*/, int /*payId*/, int /*price*/,
                             const std::string& /*giftId*/, const std::string& /*giftType*/,
                             const std::string& /*levelId*/, const std::string& /*tokenType*/,
                             const std::string& /*userdata*/, const std::string& /*payPush*/) {}
  virtual void TjPayPurchase(const std::string& /*json*/) {}
  virtual void TjPayCharge(const std::string& /*orderId*/, int /*payStatus*/, int /*isReplenish*/) {}
  virtual void TjPayCharge(const std::string& /*json*/) {}
  virtual void TjPayOnAccount(const std::string& /*orderId*/) {}
  virtual void TjAppHomeShow(const std::string& /*val*/, bool /*isReportRegister*/) {}
  virtual void SetTjParameter(const std::string& /*json*/) {}
  virtual void SetTjArtifact(const std::string& /*json*/) {}
  virtual void SetTjExtraData(const std::string& /*json*/) {}
  virtual void LoginPost() {}
  virtual void SetCommonParameter(const std::string& /*json*/) {}
  virtual void SetALiYunUpData(const std::string& /*data*/) {}
  virtual void OnHide() {}
  virtual void OnShow() {}

 protected:
  TjBase() = default;
};

/// The implementation for a platform without the SDK: the defaults alone.
class TjWeb : public TjBase {};

}  // namespace Zn
