#pragma once

#include <string>

#include "publisher/analytics/tj_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

class PayParam;
struct PayChargeParam;

/// Carries events to the SDK's analytics. Nothing comes back.
class TjManager : public Extend::MonoSingleton<TjManager, TjBase> {
 public:
  void init() override;

  void TJCustomEvent(const std::string& eventId) { mInterface->TJCustomEvent(eventId); }
  void TJCustomEvent(const std::string& eventId, const std::string& label) {
    mInterface->TJCustomEvent(eventId, label);
  }
  void TJCustomEvent(const std::string& eventId, const JavaMap& attributes) {
    mInterface->TJCustomEvent(eventId, attributes);
  }
  void TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) {
    mInterface->TJEventValue(eventId, attributes, duration);
  }
  void StartLevel(const std::string& level) { mInterface->StartLevel(level); }
  void FinishLevel(const std::string& level, const std::string& score) {
    mInterface->FinishLevel(level, score);
  }
  void FailLevel(const std::string& level, const std::string& score) { mInterface->FailLevel(level, score); }
  void TJPay(double money, double coin, int source) { mInterface->TJPay(money, coin, source); }
  void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
    mInterface->TJPayAndBuy(money, item, number, price, source);
  }
  void onPageStart(const std::string& sid) { mInterface->onPageStart(sid); }
  void onPageEnd(const std::string& sid) { mInterface->onPageEnd(sid); }
  void TJChargeResult(const std::string& tradeId) { mInterface->ChargeResult(tradeId); }
  void KqCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                  const std::string& arg3) {
    mInterface->KqCallFunc(funcName, arg1, arg2, arg3);
  }
  void TjSendShowEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendShowEvent(eventId, val);
  }
  void TjSendClickEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendClickEvent(eventId, val);
  }
  void TjSendLevelEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendLevelEvent(eventId, val);
  }
  void TjSendAccountEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendAccountEvent(eventId, val);
  }
  void TjSendShareEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendShareEvent(eventId, val);
  }
  void TjSendTrackingEvent(const std::string& eventId, const std::string& val) {
    mInterface->TjSendTrackingEvent(eventId, val);
  }
  void TjSendVideoShowEvent(const std::string& val) { mInterface->TjSendVideoShowEvent(val); }
  void TjPayPurchase(const std::string& orderId, int payId, int price, const std::string& giftId,
                     const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                     const std::string& userdata, const std::string& payPush) {
    mInterface->TjPayPurchase(orderId, payId, price, giftId, giftType, levelId, tokenType, userdata, payPush);
  }
  void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
    mInterface->TjPayCharge(orderId, payStatus, isReplenish);
  }
  void LoginPost() { mInterface->LoginPost(); }
  void SetALiYunUpData(const std::string& data) { mInterface->SetALiYunUpData(data); }
  void TjPayOnAccount(const std::string& tradeId) { mInterface->ChargeResult(tradeId); }

  // These send JSON.
  void TjPayPurchase(const PayParam& payParam);
  void TjPayCharge(const PayChargeParam& obj);
  void SetTjLevelId(const std::string& levelId);
  /// `json` is JSON already, and is sent as it stands.
  void SetTjActivityProgress(const std::string& json);
  void SetTjArtifact(const TextMap& attributes);
  void SetTjExtraData(const TextMap& attributes);
  void SetCommonParameter(const TextMap& dic);
};

}  // namespace Zn
