#pragma once

#include "publisher/core/services/social_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the login and sharing operations into one call of Java, under the name that Java knows.
class SocialAndroid : public SocialBase {
 public:
  void Login(LoginType loginType) override { Bridge().CallFun("login", loginType); }
  void GetUserInfo(LoginType loginType) override { Bridge().CallFun("getUserInfo", loginType); }
  void Share(const JavaMap& attributes) override { Bridge().CallFun("share", attributes); }
  void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override {
    Bridge().CallFun("openWxCustomer", companyId, costumerUrl);
  }
};

}  // namespace Zn
