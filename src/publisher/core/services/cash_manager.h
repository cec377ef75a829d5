#pragma once

#include <functional>
#include <string>

#include "publisher/core/services/cash_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Red-packet cash. Its one callback hears every answer until another is given.
class CashManager : public Extend::MonoSingleton<CashManager, CashBase> {
 public:
  using RedPacketInfoCallback = std::function<void(bool result, const std::string& info)>;

  void Describe(Fields& fields) override;
  void init() override;

  void setDomainType(DomainType type) { mInterface->setDomainType(type); }
  void GetRedPacketInfo(RedPacketInfoCallback callFun) { getRedPacketInfoCallFun = std::move(callFun); }
  void getCashConfig(RedPacketInfoCallback callFun = nullptr);
  void reportBalance(int redBalance, int videoNumbs, RedPacketInfoCallback callFun = nullptr);
  void cashMoney(int type, const std::string& openid, const std::string& accessToken, float amount,
                 int withdrawType, RedPacketInfoCallback callFun = nullptr);

  /// Java's answer to any of the above.
  void GetCashInfoCallBack(const std::string& result);

 private:
  void KeepIfGiven(RedPacketInfoCallback callFun);

  RedPacketInfoCallback getRedPacketInfoCallFun;
};

}  // namespace Zn
