#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// A billing point.
struct FeeItem {
  void Describe(Fields& fields) {
    fields.Value("ID", ID);
    fields.Value("price", price);
    fields.Value("code", code);
    fields.Value("desc", desc);
    fields.Value("giftPercent", giftPercent);
  }

  int ID = 0;
  int price = 0;
  LooseText code;
  LooseText desc;
  LooseText giftPercent;
};

/// An order that was paid but not delivered.
struct LostTrade {
  const std::string& GetTradeId() const { return tradeId; }
  int GetPayId() const { return payId; }
  const std::string& GetUserData() const { return userData; }

  std::string tradeId;
  int payId = 0;
  std::string userData;
};

/// The pay service's answer to an order query. Its `code` is read as text, not as an integer: the service may
/// send it either way (the query's own answer is judged by its code "as text"), and an answer that failed to
/// read would count a paid order as a failed query.
struct QueryOrderInfo {
  void Describe(Fields& fields) {
    fields.Value("payDesc", payDesc);
    fields.Value("code", code);
    fields.Value("expireTime", expireTime);
    fields.Value("payType", payType);
    fields.Value("payPrice", payPrice);
    fields.Value("isConsume", isConsume);
    fields.Value("payId", payId);
    fields.Value("retMsg", retMsg);
    fields.Value("deviceId", deviceId);
    fields.Value("tradeState", tradeState);
  }

  LooseText payDesc;
  LooseText code = "0";
  LooseText expireTime;
  LooseText payType;
  LooseText payPrice = "-1";
  LooseText isConsume;
  LooseText payId = "-1";
  LooseText retMsg;
  LooseText deviceId;
  LooseText tradeState;
};

}  // namespace Zn
