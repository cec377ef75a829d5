/*
 * Asks the pay service about an order over HTTP instead of through Java. The signed query goes out
 * as Base64 of JSON, and the reply or error is packed into the same text form that Java's answers
 * have, so that PayManager::OrderCheckCallBack handles both alike.
 */
#include "publisher/pay/pay_android.h"

#include "engine/core/clock.h"
#include "publisher/core/core_manager.h"
#include "publisher/pay/pay_manager.h"
#include "publisher/pay/tool_manager.h"
#include "publisher/sdk/log.h"

namespace Zn {
namespace {

constexpr int kNonceLength = 25;

void Debug(const std::string& message) {
  Extend::Log::Debug(PayManager::Tag, message);
}

std::string SignedQuery(CoreManager& core, const std::string& orderId) {
  // Whole seconds since the Unix epoch; the integer division drops the fraction.
  const int64_t unixSeconds =
      (WallClock::UtcTicks() - WallClock::kUnixEpochTicks) / WallClock::kTicksPerSecond;
  TextMap parameters = {
      {"appid", core.GetAppid()},
      {"transactionId", orderId},
      {"nonceStr", ToolManager::GetRandomString(kNonceLength)},
      {"timestamp", std::to_string(unixSeconds)},
  };
  // The signature is computed before it is added, so it covers the four parameters above and not
  // itself. A new parameter has to be set before this line to be signed.
  parameters.Set("sign", ToolManager::GenSign(core.GetAppKey(), parameters));
  return ToolManager::DictionaryToJson(parameters);
}

void Deliver(const std::string& ret, const std::string& result) {
  // The middle field names the queue in which PayManager::QueryOrderInGame left the callback, so
  // both must say "query". After quit there may be no manager, and the answer is dropped.
  if (const Ref<PayManager> pay = PayManager::Instance()) {
    pay->OrderCheckCallBack(ret + "#query#" + result);
  }
}

void OnResponse(const std::string& response) {
  Debug("QueryOrderInGame response: " + response);
  const Json answer = Json::Parse(response).value_or(Json());
  if (answer.IsObject()) {
    Deliver(TextOf(answer["code"]) == "200" ? "1" : "0", response);
  } else {
    // Such as a captive portal's page. It says nothing about the order, so the query has failed.
    Deliver("-1", response);
  }
}

void OnError(const std::string& error) {
  Debug("QueryOrderInGame errMsg: " + error);
  Deliver("-1", error);
}

}  // namespace

void PayAndroid::QueryOrderInGame(const std::string& orderId) {
  CoreManager& core = *CoreManager::Instance();
  const std::string url = core.GetHostUrl("p", "/pay/order/v3/query");
  const std::string json = SignedQuery(core, orderId);
  Debug("QueryOrderInGame json: " + json);
  // The service takes the Base64 as it stands, without form escaping.
  ToolManager::Instance()->HttpRequest(url, "value=" + ToolManager::Base64Encode(json), OnResponse, OnError);
}

}  // namespace Zn
