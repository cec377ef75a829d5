/*
 * Sends the social requests to SocialAndroid and turns Java's text answers into typed callback
 * calls. Login, GetUserInfo and OpenWxCustomer each store their callback in a member of its own
 * before calling mInterface. The matching answer method, which Java reaches by the name given in
 * Describe, logs the answer, reads it and calls that member.
 */
#include "publisher/core/services/social_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/core/services/social_android.h"

namespace Zn {
namespace {

constexpr std::string_view kSuccessMark = "#true";

// Searched from the top, so the earlier entry wins if two modules exist. With none of them,
// GetLoginType falls back to TYPE_WX.
constexpr std::pair<const char*, LoginType> kLoginModules[] = {
    {"com.morlend.social:xiaomi", LoginType::TYPE_Xiaomi},
    {"com.morlend.social:oppo", LoginType::TYPE_Oppo},
    {"com.morlend.social:vivo", LoginType::TYPE_Vivo},
    {"com.morlend.social:huawei", LoginType::TYPE_Huawei},
};

/// Only the fields that are known to be harmless: the token may stand anywhere in the rest.
std::string WithoutSecrets(const SocialUserInfo& info) {
  return Format("openid={0} nickname={1} headimgUrl={2}", info.openid, info.nickname, info.headimgUrl);
}

}  // namespace

void SocialManager::Describe(Fields& fields) {
  fields.Message("LoginCallBack", &SocialManager::LoginCallBack);
  fields.Message("GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack);
  fields.Message("WxConsumerCallBack", &SocialManager::WxConsumerCallBack);
}

void SocialManager::init() {
  UseInterface<SocialAndroid>();
}

void SocialManager::Login(LoginType loginType, LoginCallback callFun) {
  // Replaces a callback that still waits: after two logins in a row only the second caller can be
  // told.
  _loginCallFun = std::move(callFun);
  mInterface->Login(loginType);
}

void SocialManager::GetUserInfo(LoginType loginType, UserInfoCallback callFun) {
  _getUserInfoCallFun = std::move(callFun);
  mInterface->GetUserInfo(loginType);
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   WxConsumerCallback callFun) {
  _wxConsumerCallFun = std::move(callFun);
  mInterface->OpenWxCustomer(companyId, costumerUrl);
}

LoginType SocialManager::GetLoginType() {
  for (const auto& [moduleName, type] : kLoginModules) {
    if (CoreManager::Instance()->IsExistModule(moduleName)) {
      return type;
    }
  }
  return LoginType::TYPE_WX;
}

void SocialManager::LoginCallBack(const std::string& result) {
  LogInfo("Social LoginCallBack result = " + result);
  // Only the exact text "true" is success; "True" or "1" counts as failure.
  CallOnce(_loginCallFun, result == "true");
}

void SocialManager::GetUserInfoCallBack(const std::string& result) {
  const bool marked = result.ends_with(kSuccessMark);
  // The JSON comes before the mark: {"openid":"u1"}#true leaves {"openid":"u1"}. An unmarked
  // answer is a failure whatever it holds.
  const std::string json = marked ? result.substr(0, result.size() - kSuccessMark.size()) : "";
  const std::optional<SocialUserInfo> read = ReadAnswer<SocialUserInfo>(json);
  const bool success = marked && read;
  SocialUserInfo info = read.value_or(SocialUserInfo());
  if (success) {
    // Set after the reading, so that it holds the whole JSON, which GetValueByKey searches, even
    // if the JSON has a "userInfo" key of its own.
    info.userInfo = json;
  }
  LogInfo("Social result = " + (success ? WithoutSecrets(info) : "failure"));
  CallOnce(_getUserInfoCallFun, success, info);
}

void SocialManager::WxConsumerCallBack(const std::string& result) {
  LogInfo("Social WxConsumerCallBack result = " + result);
  const std::vector<std::string> fields = SplitFields(result, 2);
  const std::optional<int> code = ParseInt(fields[0]);
  // An answer that lacks the number or the message is logged and goes no further.
  if (code && fields.size() == 2) {
    CallOnce(_wxConsumerCallFun, *code, fields[1]);
  }
}

}  // namespace Zn
