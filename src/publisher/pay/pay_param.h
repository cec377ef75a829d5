#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/java/text_map.h"

namespace Zn {

/// The description of an order.
class PayParam {
 public:
  /// An order whose price and description come from the SDK's own configuration.
  /// A `payPush` left out (nullopt) reads "1"; an empty one stays empty.
  PayParam(int payId, std::string giftId, std::string giftType, int giftNum, int giftPrice,
           std::string levelId, std::string tokenType, std::string custom, std::optional<std::string> payPush,
           std::string userId);
  PayParam(int payId, int price, std::string payDesc, std::string payCode, std::string giftId,
           std::string giftType, int giftNum, int giftPrice, std::string levelId, std::string tokenType,
           std::string custom, std::optional<std::string> payPush, std::string userId);

  int PayId() const { return _payId; }
  int Price() const { return _price; }
  const std::string& PayDesc() const { return _payDesc; }
  const std::string& PayCode() const { return _payCode; }
  const std::string& UserData() const { return _custom; }
  const std::string& GiftId() const { return _giftId; }
  const std::string& GiftType() const { return _giftType; }
  int GiftPrice() const { return _giftPrice; }
  int GiftNum() const { return _giftNum; }
  const std::string& LevelId() const { return _levelId; }
  const std::string& TokenType() const { return _tokenType; }
  const std::string& Custom() const { return _custom; }
  /// "1" unless it was given.
  std::string PayPush() const { return _payPush.value_or("1"); }
  const std::string& UserId() const { return _userId; }
  const std::string& OrderId() const { return _orderId; }
  void SetOrderId(std::string value) { _orderId = std::move(value); }

  /// Every value as text.
  TextMap ToDic() const;
  /// Numbers as numbers, and no description or code when those come from the configuration.
  Json _ToDic() const;
  std::string ToJson() const { return _ToDic().Dump(); }

  Json extraParam = Json::MakeObject();

 private:
  Json Values() const;

  int _payId = 0;
  int _price = 0;
  std::string _payDesc;
  std::string _payCode;
  std::string _giftId;
  std::string _giftType;
  int _giftPrice = 0;
  int _giftNum = 1;
  std::string _levelId;
  std::string _tokenType;
  std::string _custom;
  std::optional<std::string> _payPush;
  std::string _userId;
  bool _isUseConfig = true;
  std::string _orderId;
};

}  // namespace Zn
