#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// The report of a charge.
struct PayChargeParam {
  void Describe(Fields& fields) {
    fields.Value("level_id", level_id);
    fields.Value("gift_id", gift_id);
    fields.Value("gift_price", gift_price);
    fields.Value("token_type", token_type);
    fields.Value("charge_money", charge_money);
    fields.Value("pay_channel", pay_channel);
    fields.Value("payment_status", payment_status);
    fields.Value("order_id", order_id);
    fields.Value("order_timestamp", order_timestamp);
    fields.Value("is_replenish", is_replenish);
  }

  std::string level_id;
  std::string gift_id;
  std::string gift_price;
  std::string token_type;
  std::string charge_money;
  std::string pay_channel;
  std::string payment_status;
  std::string order_id;
  std::string order_timestamp;
  std::string is_replenish;
};

}  // namespace Zn
