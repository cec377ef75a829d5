#include "publisher/core/services/cash_manager.h"

#include "publisher/core/services/cash_android.h"
#include "publisher/sdk/answer_text.h"

namespace Zn {

void CashManager::Describe(Fields& fields) {
  fields.Message("GetCashInfoCallBack", &CashManager::GetCashInfoCallBack);
}

void CashManager::init() {
  UseInterface<CashAndroid>();
}

void CashManager::getCashConfig(RedPacketInfoCallback callFun) {
  KeepIfGiven(std::move(callFun));
  mInterface->getCashConfig();
}

void CashManager::reportBalance(int redBalance, int videoNumbs, RedPacketInfoCallback callFun) {
  KeepIfGiven(std::move(callFun));
  mInterface->reportBalance(redBalance, videoNumbs);
}

void CashManager::cashMoney(int type, const std::string& openid, const std::string& accessToken, float amount,
                            int withdrawType, RedPacketInfoCallback callFun) {
  KeepIfGiven(std::move(callFun));
  mInterface->cashMoney(type, openid, accessToken, amount, withdrawType);
}

void CashManager::GetCashInfoCallBack(const std::string& result) {
  const std::vector<std::string> fields = SplitFields(result, 3);
  if (fields.size() == 3) {
    // A copy, as the callback may replace itself.
    CallIfSet(RedPacketInfoCallback(getRedPacketInfoCallFun), fields[2] == "0", fields[0]);
  }
}

void CashManager::KeepIfGiven(RedPacketInfoCallback callFun) {
  if (callFun) {
    GetRedPacketInfo(std::move(callFun));
  }
}

}  // namespace Zn
