#pragma once

#include "publisher/core/services/cash_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the red-packet operations into one call of Java, under the name that Java knows.
class CashAndroid : public CashBase {
 public:
  void setDomainType(DomainType type) override { Bridge().CallFun("setDomainType", type); }
  void getCashConfig() override { Bridge().CallFun("getCashConfig"); }
  void reportBalance(int redBalance, int videoNumbs) override {
    Bridge().CallFun("reportBalance", redBalance, videoNumbs);
  }
  void cashMoney(int type, const std::string& openid, const std::string& accessToken, float amount,
                 int withdrawType) override {
    Bridge().CallFun("cashMoney", type, openid, accessToken, amount, withdrawType);
  }
};

}  // namespace Zn
