#pragma once

#include "publisher/analytics/tj_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the analytics reports into one call of Java, under the name that Java knows.
class TjAndroid : public TjBase {
 public:
  void TJCustomEvent(const std::string& eventId) override { Bridge().CallFun("TJCustomEvent", eventId); }
  void TJCustomEvent(const std::string& eventId, const std::string& label) override {
    Bridge().CallFun("TJCustomEvent", eventId, label);
  }
  void TJCustomEvent(const std::string& eventId, const JavaMap& attributes) override {
    Bridge().CallFun("TJCustomEvent", eventId, attributes);
  }
  void TJEventValue(const std::string& eventId, const JavaMap& attributes, int duration) override {
    Bridge().CallFun("TJEventValue", eventId, attributes, duration);
  }
  void StartLevel(const std::string& level) override { Bridge().CallFun("startLevel", level); }
  void FinishLevel(const std::string& level, const std::string& score) override {
    Bridge().CallFun("finishLevel", level, score);
  }
  void FailLevel(const std::string& level, const std::string& score) override {
    Bridge().CallFun("failLevel", level, score);
  }
  void TJPay(double money, double coin, int source) override {
    Bridge().CallFun("TJPay", money, coin, source);
  }
  void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) override {
    Bridge().CallFun("TJPayAndBuy", money, item, number, price, source);
  }
  void onPageStart(const std::string& sid) override { Bridge().CallFun("onPageStart", sid); }
  void onPageEnd(const std::string& sid) override { Bridge().CallFun("onPageEnd", sid); }
  void ChargeResult(const std::string& tradeId) override { Bridge().CallFun("TJChargeResult", tradeId); }
  void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) override {
    Bridge().CallFun("TJPayCharge", orderId, payStatus, isReplenish);
  }
  void TjPayCharge(const std::string& json) override { Bridge().CallFun("TJPayCharge", json); }
  void SetTjParameter(const std::string& json) override { Bridge().CallFun("setTjParameter", json); }
  void SetTjArtifact(const std::string& json) override { Bridge().CallFun("setTrackArtifact", json); }
  void SetCommonParameter(const std::string& json) override { Bridge().CallFun("setCommonParameter", json); }
  void SetALiYunUpData(const std::string& data) override { Bridge().CallFun("setALiYunUpData", data); }
};

}  // namespace Zn
