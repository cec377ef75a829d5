/*
 * Sends payment requests through the interface chosen in init and turns the texts that come back
 * into values for the game. Answers arrive as messages addressed by name, so the names registered
 * in Describe and awaited in init have to agree. An order query leaves its callback in a queue
 * named after the action, and OrderCheckCallBack later takes it from there, whether the answer
 * came from Java or from PayAndroid's HTTP request.
 */
#include "publisher/pay/pay_manager.h"

#include "engine/core/text.h"
#include "engine/java/java_answers.h"
#include "engine/ui/canvas.h"
#include "publisher/pay/pay_android.h"
#include "publisher/sdk/log.h"
#include "publisher/sdk/sys.h"

namespace Zn {

using Extend::Log;

void PayManager::Describe(Fields& fields) {
  fields.Message("PayCheckCallBack", &PayManager::PayCheckCallBack);
  fields.Message("OrderCheckCallBack", &PayManager::OrderCheckCallBack);
}

void PayManager::init() {
  UseInterface<PayAndroid>();
  // A payment's answer is never lost to a flood of other messages.
  JavaAnswers::Await(Owner()->Name(), "PayCheckCallBack", nullptr);
  JavaAnswers::Await(Owner()->Name(), "OrderCheckCallBack", nullptr);
}

void PayManager::QueryOrderInGame(const std::string& orderId, OrderCallback callback) {
  Log::Debug(Tag, "PayManager QueryOrderInGame orderId: " + orderId);
  // The answer comes in a later frame. Queueing last leaves nothing behind if the request throws.
  mInterface->QueryOrderInGame(orderId);
  orderCallback.Push("query", std::move(callback));
}

void PayManager::OrderCheckCallBack(const std::string& info) {
  Log::Debug(Tag, "PayManager GameParam OrderCheckCallBack info = " + info);
  // For example, "-1#query#timeout" gives -1, the queue "query" and the result "timeout". A text
  // with fewer than three fields is ignored and takes no callback from its queue.
  const std::vector<std::string> fields = SplitFields(info, 3);
  if (fields.size() < 3) {
    return;
  }
  // Only "1" and "-1" keep their value, and anything else counts as a refusal, 0. The comparison
  // comes first so that ParseInt is dereferenced only for text known to be a number.
  const int ret = fields[0] == "1" || fields[0] == "-1" ? *ParseInt(fields[0]) : 0;
  // Callbacks are matched by action name, not by order id.
  CallIfSet(orderCallback.Take(fields[1]), ret, fields[2]);
}

void PayManager::SetInventoryCallBack(OrderPayCallbackHandler callFun) {
  Log::Debug(Tag, "SetInventoryCallBack 设置补单回调");
  mInterface->ReplenishmentPayOrder();
  // Stored after the request, so if that throws, the previous callback stays in place.
  _inventoryCallFun = std::move(callFun);
}

std::vector<LostTrade> PayManager::GetLostTradeInfoList() {
  std::vector<LostTrade> trades;
  for (const std::string& text : mInterface->GetLostTradeInfoList()) {
    Log::Debug(Tag, "tradeInfo = " + text);
    const std::vector<std::string> fields = Split(text, '#');
    // "T1#3#abc" yields a trade with pay id 3. An entry with another number of fields, or whose
    // middle one is no number, is skipped and the rest of the list still counts.
    const std::optional<int> payId = fields.size() == 3 ? ParseInt(fields[1]) : std::nullopt;
    if (payId) {
      trades.push_back({fields[0], *payId, fields[2]});
    }
  }
  return trades;
}

std::optional<FeeItem> PayManager::GetFeeItemByTypeAndId(int payType, int payId) {
  const std::string text = mInterface->GetFeeItemByTypeAndId(payType, payId);
  // Logged before parsing, so the raw text can be seen even when no item comes of it.
  Log::Debug(Tag, "Pay GetFeeItemByTypeAndId FeeItem: " + text);
  return FromJsonText<FeeItem>(text);
}

std::optional<FeeItem> PayManager::GetDefaultFeeItem(int payId) {
  const std::string text = mInterface->GetDefaultFeeItem(payId);
  Log::Debug(Tag, "Pay GetDefaultFeeItem FeeItem: " + text);
  return FromJsonText<FeeItem>(text);
}

void PayManager::ShowExitPanel() {
  // When the SDK has its own dialog, the game's panels stay untouched.
  if (IsSupportExit()) {
    OpenExitGame();
    return;
  }
  // Inactive canvases are searched too, and the loop does not stop at the first find, so several
  // panels may open.
  for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>(Inactive::Include)) {
    if (const Ref<SceneObject> panel = Extend::Sys::FindChild(canvas->Owner(), "ExitPanel")) {
      panel->SetActive(true);
    }
  }
}

}  // namespace Zn
