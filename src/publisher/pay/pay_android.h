/*
 * Forwards payment operations to Java over the bridge and keeps no state of its own; PayManager
 * installs it as its interface in init. Calls with a type in angle brackets return Java's value at
 * once, while the others return nothing, and any result has to come back by a separate message.
 * QueryOrderInGame is the exception, being done in C++ over HTTP. Operations of PayBase that are
 * not overridden here, such as MiniPay and ConsumeOrder, keep its default answers.
 */
#pragma once

#include "publisher/pay/pay_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the payment operations into one call of Java, under the name that Java knows.
class PayAndroid : public PayBase {
 public:
  // Ordering.
  void OrderPay(int payId) override { Bridge().CallFun("orderPay", payId); }
  // The overloads share one Java name, so only the number, types and order of the arguments tell
  // them apart.
  void OrderPay(int payId, int price) override { Bridge().CallFun("orderPay", payId, price); }
  void OrderPay(int payId, const std::string& userData) override {
    Bridge().CallFun("orderPay", payId, userData);
  }
  void OrderPay(int payId, int price, const std::string& userData) override {
    Bridge().CallFun("orderPay", payId, price, userData);
  }
  // Price and type are both ints, so the compiler would not notice if they were swapped.
  void OrderPay(int payId, int price, int type, const std::string& userData) override {
    Bridge().CallFun("orderPay", payId, price, type, userData);
  }
  // The longest form that reaches Java. PayBase's forms with a productId or a payDesc are not
  // overridden, so through the interface they do nothing, and the overloads declared here hide
  // them from calls made on a PayAndroid directly.
  void OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType, int giftNum,
                const std::string& levelId, const std::string& tokenType, const std::string& userdata,
                const std::string& payPush) override {
    Bridge().CallFun("orderPay", payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata,
                     payPush);
  }
  // The arguments change places on the way: Java gets isUseConfig first and the map second.
  void OrderPay(const JavaMap& dic, int isUseConfig) override {
    Bridge().CallFun("orderPay", isUseConfig, dic);
  }
  void OrderPay(const std::string& json) override { Bridge().CallFun("orderPay", json); }
  // Takes the same four values as the overload with a type, but under a Java name of its own.
  void OrderPayWithType(int payId, int price, int payType, const std::string& userData) override {
    Bridge().CallFun("orderPayWithType", payId, price, payType, userData);
  }
  // This call and the two below take the bridge's activity route, unlike the orders above.
  void ShowPayFailDialog() override { Bridge().CallActivityFun("showPayFailDialog"); }
  void SetPayWxFirst() override { Bridge().CallActivityFun("setPayWxFirst"); }
  void SetPayZfbFirst() override { Bridge().CallActivityFun("setPayZfbFirst"); }

  // Orders that have been placed.
  void QueryOrder(const std::string& orderId) override { Bridge().CallFun("checkOrderId", orderId); }
  void QueryOrderInGame(const std::string& orderId) override;
  // Returns no list; PayManager queues a callback for the answer. GetUnshippedOrderList asks for
  // the list as a direct return value instead.
  void GetUnshippedOrderListInThread() override { Bridge().CallFun("getUnshippedOrderListInThread"); }
  std::string GetUnshippedOrderList() override {
    return Bridge().CallFun<std::string>("getUnshippedOrderList");
  }
  std::string ConsumePayOrder(const std::string& orderId) override {
    return Bridge().CallFun<std::string>("consumePayOrder", orderId);
  }
  void SetConsumeOrderSwitch(bool isConsumer) override {
    Bridge().CallFun("setConsumeOrderSwitch", isConsumer);
  }
  // Where the platform lacks this operation, PayBase answers true.
  bool GetConsumeOrderSwitch() override { return Bridge().CallFun<bool>("getConsumeOrderSwitch"); }

  // Orders that were paid but not handed out.
  void ReplenishmentPayOrder() override { Bridge().CallFun("replenishmentPayOrder"); }
  // Java's name is GetPayList, without "Lost". Java names are case-sensitive, so the capitals in
  // this group have to stay, though other names here begin in lower case.
  std::vector<int> GetLostPayList() override {
    return Bridge().CallActivityFun<std::vector<int>>("GetPayList");
  }
  // Takes a pay id, as listed by GetLostPayList, whereas the two other clearing calls below take a
  // trade id.
  void ClearPayList(int payId) override { Bridge().CallActivityFun("ClearPayList", payId); }
  std::vector<std::string> GetLostTradeIdList() override {
    return Bridge().CallActivityFun<std::vector<std::string>>("GetLostTradeIdList");
  }
  void ClearTradeIdList(const std::string& tradeId) override {
    Bridge().CallActivityFun("ClearTradeIdList", tradeId);
  }
  // The entries are passed on raw. PayManager::GetLostTradeInfoList splits each at '#' and expects
  // three fields.
  std::vector<std::string> GetLostTradeInfoList() override {
    return Bridge().CallActivityFun<std::vector<std::string>>("GetLostTradeInfoList");
  }
  // Wants the trade id alone, not the whole entry of the list above.
  void ClearTradeInfoList(const std::string& tradeId) override {
    Bridge().CallActivityFun("ClearTradeInfoList", tradeId);
  }

  // The catalogue of billing points.
  bool IsPayReady() override { return Bridge().CallFun<bool>("isPayReady"); }
  std::string GetDefaultFeeInfo() override { return Bridge().CallFun<std::string>("getDefaultFeeInfo"); }
  int GetDefaultPayType() override { return Bridge().CallFun<int>("getDefaultPayType"); }
  int GetMarketType() override { return Bridge().CallFun<int>("getMarketType"); }
  bool IsBillingPointExist(const std::string& bp) override {
    return Bridge().CallFun<bool>("isBillingPointExist", bp);
  }
  int GetButtonType(int id) override { return Bridge().CallFun<int>("getButtonType", id); }
  int GetGiftCtrlFlagUse(int giftId) override { return Bridge().CallFun<int>("getGiftCtrlFlagUse", giftId); }
  // PayManager hands this text on unparsed, while it turns the text of the two fee item calls
  // below into a FeeItem.
  std::string GetFeeInfoByType(int payType) override {
    return Bridge().CallFun<std::string>("getFeeInfoByType", payType);
  }
  // The type comes before the id. Both are ints, so a swap would compile.
  std::string GetFeeItemByTypeAndId(int payType, int payId) override {
    return Bridge().CallFun<std::string>("getFeeItemByTypeAndId", payType, payId);
  }
  std::string GetDefaultFeeItem(int payId) override {
    return Bridge().CallFun<std::string>("getDefaultFeeItem", payId);
  }

  // The exit dialog and the store, which live in the same Java class.
  bool IsSupportExit() override { return Bridge().CallFun<bool>("isSupportExit"); }
  void OpenExitGame() override { Bridge().CallFun("openExitGame"); }
  bool IsMoreGameBtn() override { return Bridge().CallFun<bool>("isMoreGameBtn"); }
  void OpenMoreGame() override { Bridge().CallFun("openMoreGame"); }
  void OpenAppraise() override { Bridge().CallFun("openAppraise"); }
  void OpenMarket(const std::string& packageName) override { Bridge().CallFun("openMarket", packageName); }
};

}  // namespace Zn
