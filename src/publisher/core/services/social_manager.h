#pragma once

#include <functional>
#include <string>

#include "publisher/core/services/social_base.h"
#include "publisher/core/services/social_user_info.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Logging in with a social account, and sharing. Each kind of request keeps only its latest callback.
class SocialManager : public Extend::MonoSingleton<SocialManager, SocialBase> {
 public:
  using LoginCallback = std::function<void(bool result)>;
  using UserInfoCallback = std::function<void(bool result, const SocialUserInfo& userInfo)>;
  using WxConsumerCallback = std::function<void(int code, const std::string& message)>;

  void Describe(Fields& fields) override;
  void init() override;

  void Login(LoginType loginType, LoginCallback callFun);
  void GetUserInfo(LoginType loginType, UserInfoCallback callFun);
  void Share(const JavaMap& attributes) { mInterface->Share(attributes); }
  void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                      WxConsumerCallback callFun);
  /// The kind of account that this build of the SDK has a module for.
  static LoginType GetLoginType();

  // Java's answers.
  void LoginCallBack(const std::string& result);
  void GetUserInfoCallBack(const std::string& result);
  void WxConsumerCallBack(const std::string& result);

 private:
  LoginCallback _loginCallFun;
  UserInfoCallback _getUserInfoCallFun;
  WxConsumerCallback _wxConsumerCallFun;
};

}  // namespace Zn
