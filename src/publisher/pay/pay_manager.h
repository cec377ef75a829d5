#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher/pay/pay_base.h"
#include "publisher/pay/pay_records.h"
#include "publisher/sdk/callback_queues.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

enum class PayStatus { PaySuccess = 1, PayFail = 0, PayCancel = -1, PayNetError = 2 };

/// In-app purchases. One order waits for its result at a time, and what Java reports as paid or failed is
/// confirmed with the pay service before the order's callback hears of it.
class PayManager : public Extend::MonoSingleton<PayManager, PayBase> {
 public:
  static constexpr const char* Tag = "PAY";

  using OrderPayCallbackHandler = std::function<void(
      PayStatus payStatus, int payId, const std::string& userData, const std::string& orderId)>;
  /// `ret` is 1 for success, 0 for a refusal and -1 when the service could not be asked.
  using OrderCallback = std::function<void(int ret, const std::string& result)>;

  void Describe(Fields& fields) override;
  void init() override;

  // Ordering.
  void OrderPay(int payId, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, const std::string& userData, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, int type, const std::string& userData, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                const std::string& payPush, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                const std::string& payPush, const std::string& productId, OrderPayCallbackHandler callFun);
  void OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                const std::string& giftType, const std::string& levelId, const std::string& tokenType,
                const std::string& userData, const std::string& payPush, const std::string& userId,
                const std::string& custom, OrderPayCallbackHandler callFun);
  void OrderPayWithType(int payId, int price, int payType, const std::string& userData,
                        OrderPayCallbackHandler callFun);
  void ShowPayFailDialog(OrderPayCallbackHandler callFun);
  void SetPayWxFirst() { mInterface->SetPayWxFirst(); }
  void SetPayZfbFirst() { mInterface->SetPayZfbFirst(); }
  void OrderPay(int isUseConfig, const JavaMap& dic, OrderPayCallbackHandler callFun);
  void OrderPay(int isUseConfig, const PayParam& payParam, OrderPayCallbackHandler callFun);
  void OrderPay(const PayParam& payParam, OrderPayCallbackHandler callFun);
  void CheckOrder(const std::string& orderId, OrderPayCallbackHandler callFun);

  // Orders that have been placed.
  void GetTradeOrderId(const std::string& userId, const std::string& custom, int payId, int payPrice,
                       const std::string& payDesc, OrderCallback callback);
  void ConsumeOrder(const std::string& orderId, OrderCallback callback);
  void QueryOrder(const std::string& orderId, OrderCallback callback);
  void GetLostOrder(OrderCallback callback);
  void GetUnshippedOrderListInThread(OrderCallback callback);
  std::string GetUnshippedOrderList() { return mInterface->GetUnshippedOrderList(); }
  std::string ConsumePayOrder(const std::string& orderId) { return mInterface->ConsumePayOrder(orderId); }
  void SetConsumeOrderSwitch(bool isConsumer) { mInterface->SetConsumeOrderSwitch(isConsumer); }
  bool GetConsumeOrderSwitch() { return mInterface->GetConsumeOrderSwitch(); }
  void QueryOrderInGame(const std::string& orderId, OrderCallback callback);
  void SetOrderCallback(const std::string& action, OrderCallback callback) {
    orderCallback.Push(action, std::move(callback));
  }

  // Orders that were paid but not handed out.
  void ReplenishmentPayOrder() { mInterface->ReplenishmentPayOrder(); }
  void ClearTradeInfoList(const std::string& tradeId) { mInterface->ClearTradeInfoList(tradeId); }
  /// The callback hears the pay results that arrive while no order is waiting.
  void SetInventoryCallBack(OrderPayCallbackHandler callFun);
  std::vector<LostTrade> GetLostTradeInfoList();

  // The catalogue of billing points.
  bool IsPayReady() { return mInterface->IsPayReady(); }
  std::string GetDefaultFeeInfo() { return mInterface->GetDefaultFeeInfo(); }
  int GetDefaultPayType() { return mInterface->GetDefaultPayType(); }
  int GetMarketType() { return mInterface->GetMarketType(); }
  bool IsBillingPointExist(const std::string& bp) { return mInterface->IsBillingPointExist(bp); }
  int GetButtonType(int id) { return mInterface->GetButtonType(id); }
  int GetGiftCtrlFlagUse(int giftId) { return mInterface->GetGiftCtrlFlagUse(giftId); }
  std::string GetFeeInfoByType(int payType) { return mInterface->GetFeeInfoByType(payType); }
  std::optional<FeeItem> GetFeeItemByTypeAndId(int payType, int payId);
  std::optional<FeeItem> GetDefaultFeeItem(int payId);

  // The exit dialog and the store, which live in the same Java class.
  bool IsSupportExit() { return mInterface->IsSupportExit(); }
  void OpenExitGame() { mInterface->OpenExitGame(); }
  bool IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
  void OpenMoreGame() { mInterface->OpenMoreGame(); }
  void OpenAppraise() { mInterface->OpenAppraise(); }
  void OpenMarket(const std::string& packageName) { mInterface->OpenMarket(packageName); }
  /// The SDK's exit dialog, or else every "ExitPanel" under a canvas.
  void ShowExitPanel();

  // Java's answers.
  void PayCheckCallBack(const std::string& param);
  void OrderCheckCallBack(const std::string& info);

 private:
  /// A pay result on its way through the order queries.
  struct Confirmation;

  void ScheduleQuery(const std::shared_ptr<Confirmation>& confirmation);
  void OnQueryAnswer(const std::shared_ptr<Confirmation>& confirmation, int ret, const std::string& result);
  void OnQueryFailed(const std::shared_ptr<Confirmation>& confirmation, const std::string& result);
  /// Tells the waiting callback what the service said. False when the answer cannot be read.
  bool Conclude(const Confirmation& confirmation, int ret, const std::string& result);

  OrderPayCallbackHandler _payCallFun;
  OrderPayCallbackHandler _inventoryCallFun;
  /// Of the last pay result, to recognise one that is reported twice.
  std::string _tradeId;
  CallbackQueues<OrderCallback> orderCallback;
};

}  // namespace Zn
