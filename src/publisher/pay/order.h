#pragma once

#include <string>
#include <vector>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// One order of the points wall.
struct OrdertListItem {
  void Describe(Fields& fields) {
    fields.Value("kbOrderId", kbOrderId);
    fields.Value("orderId", orderId);
    fields.Value("productId", productId);
    fields.Value("quantity", quantity);
  }

  LooseText kbOrderId;
  LooseText orderId;
  LooseText productId;
  int quantity = 0;
};

/// The points wall's list of orders.
struct Order {
  void Describe(Fields& fields) { fields.Value("ordertList", ordertList); }

  std::vector<OrdertListItem> ordertList;
};

}  // namespace Zn
