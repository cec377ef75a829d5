// PayManager's requests that leave a callback waiting and then ask the platform.

#include "publisher/pay/pay_manager.h"
#include "publisher/pay/pay_param.h"

namespace Zn {

// This overload shows the pattern that the payment requests below share: keep the handler, then
// call the platform. The handler goes first, so that a result reported during the platform call
// already finds it. There is one slot, so a second request replaces a handler that is still
// waiting.
void PayManager::OrderPay(int payId, OrderPayCallbackHandler callFun) {
  // An empty handler is stored too. PayCheckCallBack then passes the result to _inventoryCallFun,
  // or drops it when that is empty as well.
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId);
}

void PayManager::OrderPay(int payId, int price, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price);
}

void PayManager::OrderPay(int payId, const std::string& userData, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, userData);
}

void PayManager::OrderPay(int payId, int price, const std::string& userData,
                          OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price, userData);
}

// Takes the same values as OrderPayWithType but reaches a different platform method, so the two
// cannot be swapped freely.
void PayManager::OrderPay(int payId, int price, int type, const std::string& userData,
                          OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price, type, userData);
}

void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush,
                          OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush);
}

// Differs from the overload above by one string, productId, just before the handler. Neighbouring
// strings share a type, so two of them in the wrong order still compile.
void PayManager::OrderPay(int payId, int price, const std::string& giftId, const std::string& giftType,
                          int giftNum, const std::string& levelId, const std::string& tokenType,
                          const std::string& userdata, const std::string& payPush,
                          const std::string& productId, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price, giftId, giftType, giftNum, levelId, tokenType, userdata, payPush,
                       productId);
}

// Here payDesc comes before giftId and there is no giftNum, so arguments laid out for the
// overloads above do not fit this one.
void PayManager::OrderPay(int payId, int price, const std::string& payDesc, const std::string& giftId,
                          const std::string& giftType, const std::string& levelId,
                          const std::string& tokenType, const std::string& userData,
                          const std::string& payPush, const std::string& userId, const std::string& custom,
                          OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPay(payId, price, payDesc, giftId, giftType, levelId, tokenType, userData, payPush, userId,
                       custom);
}

void PayManager::OrderPayWithType(int payId, int price, int payType, const std::string& userData,
                                  OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->OrderPayWithType(payId, price, payType, userData);
}

// Uses the payment slot as well: opening the dialog displaces the handler of a payment whose
// result is still being confirmed, and a result settled later goes to this one.
void PayManager::ShowPayFailDialog(OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->ShowPayFailDialog();
}

void PayManager::GetTradeOrderId(const std::string& userId, const std::string& custom, int payId,
                                 int payPrice, const std::string& payDesc, OrderCallback callback) {
  // Order requests wait in orderCallback under a name for their kind, apart from the payment slot,
  // so they leave a waiting payment handler in place.
  orderCallback.Push("generate", std::move(callback));
  mInterface->GetTradeOrderId(userId, custom, payId, payPrice, payDesc);
}

void PayManager::ConsumeOrder(const std::string& orderId, OrderCallback callback) {
  orderCallback.Push("consume", std::move(callback));
  mInterface->ConsumeOrder(orderId);
}

void PayManager::QueryOrder(const std::string& orderId, OrderCallback callback) {
  orderCallback.Push("query", std::move(callback));
  mInterface->QueryOrder(orderId);
}

void PayManager::GetLostOrder(OrderCallback callback) {
  // GetUnshippedOrderListInThread files its callback under this same name, so the name alone does
  // not tell which of the two requests was made.
  orderCallback.Push("shipped", std::move(callback));
  mInterface->GetLostOrder();
}

void PayManager::GetUnshippedOrderListInThread(OrderCallback callback) {
  orderCallback.Push("shipped", std::move(callback));
  mInterface->GetUnshippedOrderListInThread();
}

void PayManager::OrderPay(int isUseConfig, const JavaMap& dic, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  // The platform takes the map first and the flag second, the reverse of this method's own order.
  mInterface->OrderPay(dic, isUseConfig);
}

void PayManager::OrderPay(int isUseConfig, const PayParam& payParam, OrderPayCallbackHandler callFun) {
  // The flag given here travels beside the map, while the map's own "isUseConfig" entry comes from
  // payParam. The overload above stores the handler.
  OrderPay(isUseConfig, payParam.ToDic(), std::move(callFun));
}

void PayManager::OrderPay(const PayParam& payParam, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  // ToJson keeps numbers as numbers, so a pay id of 5 is sent as 5 and not as the text "5" that
  // the map of the overload above carries.
  mInterface->OrderPay(payParam.ToJson());
}

// Sends the same platform query as QueryOrder, but its handler takes the payment slot instead of a
// place under "query", and so replaces a payment handler that is waiting there.
void PayManager::CheckOrder(const std::string& orderId, OrderPayCallbackHandler callFun) {
  _payCallFun = std::move(callFun);
  mInterface->QueryOrder(orderId);
}

}  // namespace Zn
