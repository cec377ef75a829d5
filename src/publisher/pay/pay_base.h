#pragma once

#include <string>
#include <vector>

#include "engine/java/java_call.h"

namespace Zn {

class PayParam;

/// The SDK's payment operations, each with its answer on a platform that lacks it.
class PayBase {
 public:
  virtual ~PayBase() = default;

  virtual void init() {}

  // Ordering.
  virtual void OrderPay(int /*payId*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/) {}
  virtual void OrderPay(int /*payId*/, const std::string& /*userData*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*userData*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/, int /*type*/, const std::string& /*userData*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*giftId*/,
                        const std::string& /*giftType*/, int /*giftNum*/, const std::string& /*levelId*/,
                        const std::string& /*tokenType*/, const std::string& /*userdata*/,
                        const std::string& /*payPush*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*giftId*/,
                        const std::string& /*giftType*/, int /*giftNum*/, const std::string& /*levelId*/,
                        const std::string& /*tokenType*/, const std::string& /*userdata*/,
                        const std::string& /*payPush*/, const std::string& /*productId*/) {}
  virtual void OrderPay(int /*payId*/, int /*price*/, const std::string& /*payDesc*/,
                        const std::string& /*giftId*/, const std::string& /*giftType*/,
                        const std::string& /*levelId*/, const std::string& /*tokenType*/,
                        const std::string& /*userData*/, const std::string& /*payPush*/,
                        const std::string& /*userId*/, const std::string& /*custom*/) {}
  virtual void OrderPay(const JavaMap& /*dic*/, int /*isUseConfig*/) {}
  virtual void OrderPay(const std::string& /*json*/) {}
  virtual void OrderPayWithType(int /*payId*/, int /*price*/, int /*payType*/,
                                const std::string& /*userData*/) {}
  virtual void MiniPay(int /*ver*/, const std::string& /*json*/) {}
  virtual void MiniPay(const PayParam& /*payParam*/) {}
  virtual void ShowPayFailDialog() {}
  virtual void SetPayWxFirst() {}
  virtual void SetPayZfbFirst() {}
  virtual void DeductVirtualCoins() {}

  // Orders that have been placed.
  virtual void GetTradeOrderId(const std::string& /*userId*/, const std::string& /*custom*/, int /*payId*/,
                               int /*payPrice*/, const std::string& /*payDesc*/) {}
  virtual void ConsumeOrder(const std::string& /*orderId*/) {}
  virtual void QueryOrder(const std::string& /*orderId*/) {}
  virtual void QueryOrderInGame(const std::string& /*orderId*/) {}
  virtual void GetLostOrder() {}
  virtual void GetUnshippedOrderListInThread() {}
  virtual std::string GetUnshippedOrderList() { return ""; }
  virtual std::string ConsumePayOrder(const std::string& /*orderId*/) { return ""; }
  virtual void SetConsumeOrderSwitch(bool /*isConsumer*/) {}
  virtual bool GetConsumeOrderSwitch() { return true; }
  virtual void TtConsumeOrder(const std::string& /*orderId*/, const std::string& /*timeTag*/) {}
  virtual bool ContainsOrder(const std::string& /*value*/) { return false; }

  // Orders that were paid but not handed out.
  virtual void ReplenishmentPayOrder() {}
  virtual std::vector<int> GetLostPayList() { return {}; }
  virtual void ClearPayList(int /*payId*/) {}
  virtual std::vector<std::string> GetLostTradeIdList() { return {}; }
  virtual void ClearTradeIdList(const std::string& /*tradeId*/) {}
  virtual std::vector<std::string> GetLostTradeInfoList() { return {}; }
  virtual void ClearTradeInfoList(const std::string& /*tradeId*/) {}
  virtual void OnShow(bool /*isRe*/) {}

  // The catalogue of billing points.
  virtual bool IsPayReady() { return true; }
  virtual std::string GetDefaultFeeInfo() { return ""; }
  virtual int GetDefaultPayType() { return 0; }
  virtual int GetMarketType() { return 0; }
  virtual bool IsBillingPointExist(const std::string& /*bp*/) { return true; }
  virtual int GetButtonType(int /*id*/) { return 0; }
  virtual int GetGiftCtrlFlagUse(int /*giftId*/) { return 0; }
  virtual std::string GetFeeInfoByType(int /*payType*/) { return ""; }
  virtual std::string GetFeeItemByTypeAndId(int /*payType*/, int /*payId*/) { return ""; }
  virtual std::string GetDefaultFeeItem(int /*payId*/) { return ""; }

  // The exit dialog and the store, which live in the same Java class.
  virtual bool IsSupportExit() { return true; }
  virtual void OpenExitGame() {}
  virtual bool IsMoreGameBtn() { return false; }
  virtual void OpenMoreGame() {}
  virtual void OpenAppraise() {}
  virtual void OpenMarket(const std::string& /*packageName*/) {}

 protected:
  PayBase() = default;
};

}  // namespace Zn
