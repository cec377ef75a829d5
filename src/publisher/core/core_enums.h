#pragma once

#include <string>

namespace Zn {

enum class AccountType {
  Travel = 0,
  WeChat = 1,
  DouYin = 1,
  QQ = 2,
  Email = 3,
  Phone = 4,
  Mini = 5,
  Downjoy = 6,
  Vivo = 7,
  AliPay = 8,
  Common = 9,
  Huawei = 10,
  Xiaomi = 11,
  Oppo = 12,
  CopyRight = 13,
};

enum class CDKeyState {
  Success = 200,
  ParamError = 401,
  UnOperate = 402,
  Invalid = 403,
  NetError = 404,
  Used = 405,
  UnUse = 406,
  Repeat = 407,
  UnExist = 408,
  Busy = 505,
};

enum class SurveyResState { UnLoad, Loading, Loaded, LoadFail };
enum class SensitiveWordType { Pass, Risky, Review, Fail };
enum class SceneType { Material = 1, Comment, Forum, SocialLog };
enum class DomainType { Game, App };

/// The kinds of answer of the points wall.
enum class CallBackType { Notice, Points, Report, ProductData, OrderData, LostOrderData, UpdateOrderState };

/// The action key under which the callbacks for that kind wait.
inline std::string KeyOf(CallBackType type) {
  return std::to_string(static_cast<int>(type));
}

}  // namespace Zn
