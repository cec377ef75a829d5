/*
 * Holds the values of an order and writes them out in the two forms that PayManager sends. Both
 * forms start from Values, which builds one flat object: ToDic turns it into a map of texts, and
 * _ToDic, used by ToJson, keeps the numbers. The constructor chosen decides whether the order
 * relies on the configuration. The order id is not among the values written.
 */
#include "publisher/pay/pay_param.h"

#include "publisher/sdk/flat_json.h"

namespace Zn {

// Leaves _price at 0 and _isUseConfig at true, their defaults in the class. giftNum and giftPrice
// are neighbouring ints, so swapping them at a call compiles.
PayParam::PayParam(int payId, std::string giftId, std::string giftType, int giftNum, int giftPrice,
                   std::string levelId, std::string tokenType, std::string custom,
                   std::optional<std::string> payPush, std::string userId)
    : _payId(payId),
      _giftId(std::move(giftId)),
      _giftType(std::move(giftType)),
      _giftPrice(giftPrice),
      _giftNum(giftNum),
      _levelId(std::move(levelId)),
      _tokenType(std::move(tokenType)),
      _custom(std::move(custom)),
      _payPush(std::move(payPush)),
      _userId(std::move(userId)) {}

PayParam::PayParam(int payId, int price, std::string payDesc, std::string payCode, std::string giftId,
                   std::string giftType, int giftNum, int giftPrice, std::string levelId,
                   std::string tokenType, std::string custom, std::optional<std::string> payPush,
                   std::string userId)
    : PayParam(payId, std::move(giftId), std::move(giftType), giftNum, giftPrice, std::move(levelId),
               std::move(tokenType), std::move(custom), std::move(payPush), std::move(userId)) {
  _price = price;
  _payDesc = std::move(payDesc);
  _payCode = std::move(payCode);
  // Set after the delegated constructor, which leaves the flag true; without this line _ToDic
  // would blank the description and code just stored.
  _isUseConfig = false;
}

TextMap PayParam::ToDic() const {
  return FromFlatJson(Values().Dump());
}

Json PayParam::_ToDic() const {
  Json values = Values();
  if (_isUseConfig) {
    values.Set("payDesc", "");
    values.Set("payCode", "");
  }
  return values;
}

Json PayParam::Values() const {
  Json values;
  values.Set("id", _payId);
  values.Set("price", _price);
  values.Set("payDesc", _payDesc);
  values.Set("payCode", _payCode);
  // UserData() returns _custom, so "userdata" and "custom" carry the same text.
  values.Set("userdata", UserData());
  values.Set("giftId", _giftId);
  values.Set("giftType", _giftType);
  values.Set("giftNum", _giftNum);
  values.Set("giftPrice", _giftPrice);
  values.Set("levelId", _levelId);
  values.Set("tokenType", _tokenType);
  values.Set("custom", _custom);
  values.Set("payPush", PayPush());
  values.Set("userId", _userId);
  values.Set("isUseConfig", _isUseConfig ? 1 : 0);
  // Stored as dumped text, not as a nested object, which keeps the whole object flat for ToDic's
  // FromFlatJson.
  values.Set("extParams", extraParam.Dump());
  return values;
}

}  // namespace Zn
