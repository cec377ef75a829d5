#pragma once

#include <string>

#include "publisher/core/services/action_callbacks.h"
#include "publisher/core/services/net_cash_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Cash and coins kept in a wallet on the publisher's servers.
class NetCashManager : public Extend::MonoSingleton<NetCashManager, NetCashBase> {
 public:
  using NetCashInfoCallback = ActionCallback;

  void Describe(Fields& fields) override;
  void init() override;

  void NetCashLogin(NetCashInfoCallback callFun);
  void NetCashGetUserInfo(const std::string& userId, const std::string& apiToken,
                          NetCashInfoCallback callFun);
  void NetCashEnterWallet(NetCashInfoCallback callFun);
  void NetCashBindWX(const std::string& openId, const std::string& accessToken, const std::string& nickName,
                     const std::string& head, NetCashInfoCallback callFun);
  void NetCashBindAL(const std::string& openId, NetCashInfoCallback callFun);
  void NetCashQuickAward(int ecpm, const std::string& scene, int isVideo, NetCashInfoCallback callFun);
  void NetCashCustomWithdraw(const std::string& userType, float amount, NetCashInfoCallback callFun);
  void NetCashWXLogin(const std::string& openid, const std::string& accessToken, const std::string& nickName,
                      const std::string& head, NetCashInfoCallback callFun);
  void NetCashGetPigglyInfo(NetCashInfoCallback callFun);
  void NetCashGetPiggly(NetCashInfoCallback callFun);
  void NetCashRecordRequire(const std::string& requireType, NetCashInfoCallback callFun);
  void NetCashWithDrawConfig(NetCashInfoCallback callFun);
  void NetCashRequireWithDraw(const std::string& drawId, const std::string& userType, float amount,
                              NetCashInfoCallback callFun);
  void NetCashNewWithDraw(const std::string& drawId, const std::string& userType, float amount,
                          NetCashInfoCallback callFun);
  void NetCashGetCoins(NetCashInfoCallback callFun);
  void NetCashAwardCoins(int ecpm, NetCashInfoCallback callFun);
  void NetCashWithDrawCoins(const std::string& userType, const std::string& drawType, float amount,
                            NetCashInfoCallback callFun);
  void NetCashBind(const std::string& openId, const std::string& accessToken, NetCashInfoCallback callFun,
                   const std::string& nickName = "", const std::string& head = "");
  void NetCashQuickAward(int ecpm, const std::string& scene, NetCashInfoCallback callFun);
  void NetCashWithdraw(const std::string& drawType, float amount, NetCashInfoCallback callFun,
                       const std::string& userType = "");
  void NetCashLimitWithdraw(const std::string& drawType, float amount, NetCashInfoCallback callFun,
                            const std::string& userType = "");

  /// Java's answer to any of the above.
  void GetNetCashInfoCallBack(const std::string& result);

 private:
  ActionCallbacks dicFunc;
};

}  // namespace Zn
