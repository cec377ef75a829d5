#include "publisher/core/services/net_cash_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "publisher/core/services/net_cash_android.h"
#include "publisher/sdk/answer_text.h"

namespace Zn {

void NetCashManager::Describe(Fields& fields) {
  fields.Message("GetNetCashInfoCallBack", &NetCashManager::GetNetCashInfoCallBack);
}

void NetCashManager::init() {
  UseInterface<NetCashAndroid>();
}

void NetCashManager::NetCashLogin(NetCashInfoCallback callFun) {
  dicFunc.Push("guest_login", std::move(callFun));
  mInterface->NetCashLogin();
}

void NetCashManager::NetCashGetUserInfo(const std::string& userId, const std::string& apiToken,
                                        NetCashInfoCallback callFun) {
  dicFunc.Push("get_user", std::move(callFun));
  mInterface->NetCashGetUserInfo(userId, apiToken);
}

void NetCashManager::NetCashEnterWallet(NetCashInfoCallback callFun) {
  dicFunc.Push("wallet", std::move(callFun));
  mInterface->NetCashEnterWallet();
}

void NetCashManager::NetCashBindWX(const std::string& openId, const std::string& accessToken,
                                   const std::string& nickName, const std::string& head,
                                   NetCashInfoCallback callFun) {
  dicFunc.Push("bind_wx", std::move(callFun));
  mInterface->NetCashBindWX(openId, accessToken, nickName, head);
}

void NetCashManager::NetCashBindAL(const std::string& openId, NetCashInfoCallback callFun) {
  dicFunc.Push("bind_ali", std::move(callFun));
  mInterface->NetCashBindAL(openId);
}

void NetCashManager::NetCashQuickAward(int ecpm, const std::string& scene, int isVideo,
                                       NetCashInfoCallback callFun) {
  dicFunc.Push("quick_award_common", std::move(callFun));
  mInterface->NetCashQuickAward(ecpm, scene, isVideo);
}

void NetCashManager::NetCashCustomWithdraw(const std::string& userType, float amount,
                                           NetCashInfoCallback callFun) {
  dicFunc.Push("custom_withdraw", std::move(callFun));
  mInterface->NetCashCustomWithdraw(userType, amount);
}

void NetCashManager::NetCashWXLogin(const std::string& openid, const std::string& accessToken,
                                    const std::string& nickName, const std::string& head,
                                    NetCashInfoCallback callFun) {
  dicFunc.Push("wx_login", std::move(callFun));
  mInterface->NetCashWXLogin(openid, accessToken, nickName, head);
}

void NetCashManager::NetCashGetPigglyInfo(NetCashInfoCallback callFun) {
  dicFunc.Push("piggly", std::move(callFun));
  mInterface->NetCashGetPigglyInfo();
}

void NetCashManager::NetCashGetPiggly(NetCashInfoCallback callFun) {
  dicFunc.Push("get_piggly", std::move(callFun));
  mInterface->NetCashGetPiggly();
}

void NetCashManager::NetCashRecordRequire(const std::string& requireType, NetCashInfoCallback callFun) {
  dicFunc.Push("record_require", std::move(callFun));
  mInterface->NetCashRecordRequire(requireType);
}

void NetCashManager::NetCashWithDrawConfig(NetCashInfoCallback callFun) {
  dicFunc.Push("get_withdraw_config", std::move(callFun));
  mInterface->NetCashWithDrawConfig();
}

void NetCashManager::NetCashRequireWithDraw(const std::string& drawId, const std::string& userType,
                                            float amount, NetCashInfoCallback callFun) {
  dicFunc.Push("require_withdraw", std::move(callFun));
  mInterface->NetCashRequireWithDraw(drawId, userType, amount);
}

void NetCashManager::NetCashNewWithDraw(const std::string& drawId, const std::string& userType, float amount,
                                        NetCashInfoCallback callFun) {
  dicFunc.Push("require_withdraw", std::move(callFun));
  mInterface->NetCashNewWithDraw(drawId, userType, amount);
}

void NetCashManager::NetCashGetCoins(NetCashInfoCallback callFun) {
  dicFunc.Push("get_coins", std::move(callFun));
  mInterface->NetCashGetCoins();
}

void NetCashManager::NetCashAwardCoins(int ecpm, NetCashInfoCallback callFun) {
  dicFunc.Push("award_coins", std::move(callFun));
  mInterface->NetCashAwardCoins(ecpm);
}

void NetCashManager::NetCashWithDrawCoins(const std::string& userType, const std::string& drawType,
                                          float amount, NetCashInfoCallback callFun) {
  dicFunc.Push("coins_withdraw", std::move(callFun));
  mInterface->NetCashWithDrawCoins(userType, drawType, amount);
}

void NetCashManager::NetCashBind(const std::string& openId, const std::string& accessToken,
                                 NetCashInfoCallback callFun, const std::string& nickName,
                                 const std::string& head) {
  if (IsBlank(nickName) || IsBlank(head)) {
    NetCashBindAL(openId, std::move(callFun));
  } else {
    NetCashBindWX(openId, accessToken, nickName, head, std::move(callFun));
  }
}

void NetCashManager::NetCashQuickAward(int ecpm, const std::string& scene, NetCashInfoCallback callFun) {
  NetCashQuickAward(ecpm, scene, 1, std::move(callFun));
}

void NetCashManager::NetCashWithdraw(const std::string& drawType, float amount, NetCashInfoCallback callFun,
                                     const std::string& userType) {
  dicFunc.Push("withdraw", std::move(callFun));
  if (IsBlank(userType)) {
    mInterface->NetCashWithdraw(drawType, amount);
  } else {
    mInterface->NetCashWithdraw(userType, drawType, amount);
  }
}

void NetCashManager::NetCashLimitWithdraw(const std::string& drawType, float amount,
                                          NetCashInfoCallback callFun, const std::string& userType) {
  NetCashWithdraw(drawType, amount, std::move(callFun), userType);
}

void NetCashManager::GetNetCashInfoCallBack(const std::string& result) {
  LogInfo("NetCash result = " + result);
  dicFunc.Answer(result);
}

}  // namespace Zn
