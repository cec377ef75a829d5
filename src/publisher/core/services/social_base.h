#pragma once

#include <string>
#include <vector>

#include "engine/java/java_call.h"
#include "publisher/core/game_club_base.h"

class UiRect;

namespace Zn {

enum class LoginType {
  TYPE_NULL = 0,
  TYPE_WX = 1,
  TYPE_DY = 1,
  TYPE_QQ = 2,
  TYPE_FACEBOOK = 3,
  TYPE_MSDK = 4,
  TYPE_AliGame = 5,
  TYPE_Downjoy = 6,
  TYPE_Vivo = 7,
  TYPE_AliPay = 8,
  TYPE_Common = 9,
  TYPE_Huawei = 10,
  TYPE_Xiaomi = 11,
  TYPE_Oppo = 12,
  CopyRight = 13,
};

/// The SDK's login and sharing operations, each with its answer on a platform that lacks it.
class SocialBase {
 public:
  virtual ~SocialBase() = default;

  virtual void init() {}
  virtual void Login(LoginType /*loginType*/) {}
  virtual void GetUserInfo(LoginType /*loginType*/) {}
  virtual void Share(const JavaMap& /*attributes*/) {}
  virtual void OpenWxCustomer(const std::string& /*companyId*/, const std::string& /*costumerUrl*/) {}

  // Mini-game platforms only.
  virtual void ShareAppMessage(const std::string& /*shareName*/, const std::string& /*userData*/) {}
  virtual void ShareAppMessage(const std::string& /*shareName*/, const std::string& /*userData*/,
                               int /*shareType*/) {}
  virtual void OnShareAppMessage(const std::string& /*shareName*/, const std::string& /*userData*/) {}
  virtual void GetUserInteractiveStorage(const std::vector<std::string>& /*keys*/) {}
  virtual void SetUserInteractiveStorage(const TextMap& /*kvList*/) {}
  virtual void UserInfoButtonCreate(const UiRect& /*trans*/, const UserInfoButton& /*param*/) {}
  virtual void UserInfoButtonDestroy() {}
  virtual void UserInfoButtonHide() {}
  virtual void UserInfoButtonShow() {}
  virtual void UserInfoButtonOffTap() {}

 protected:
  SocialBase() = default;
};

}  // namespace Zn
