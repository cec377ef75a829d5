#pragma once

#include "publisher/core/services/net_cash_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the wallet operations into one call of Java, under the name that Java knows.
class NetCashAndroid : public NetCashBase {
 public:
  void NetCashLogin() override { Bridge().CallFun("netCashLogin"); }
  void NetCashGetUserInfo(const std::string& userId, const std::string& apiToken) override {
    Bridge().CallFun("netCashGetUserInfo", userId, apiToken);
  }
  void NetCashEnterWallet() override { Bridge().CallFun("netCashEnterWallet"); }
  void NetCashBindWX(const std::string& openId, const std::string& accessToken, const std::string& nickName,
                     const std::string& head) override {
    Bridge().CallFun("netCashBindWX", openId, accessToken, nickName, head);
  }
  void NetCashBindAL(const std::string& openId) override { Bridge().CallFun("netCashBindAL", openId); }
  void NetCashQuickAward(int ecpm, const std::string& scene, int isVideo) override {
    Bridge().CallFun("netCashQuickAward", ecpm, scene, isVideo);
  }
  void NetCashWithdraw(const std::string& drawType, float amount) override {
    Bridge().CallFun("netCashWithdraw", drawType, amount);
  }
  void NetCashLimitWithdraw(const std::string& drawType, float amount) override {
    Bridge().CallFun("netCashLimitWithdraw", drawType, amount);
  }
  void NetCashWithdraw(const std::string& userType, const std::string& drawType, float amount) override {
    Bridge().CallFun("netCashWithdraw", userType, drawType, amount);
  }
  void NetCashLimitWithdraw(const std::string& userType, const std::string& drawType, float amount) override {
    Bridge().CallFun("netCashLimitWithdraw", userType, drawType, amount);
  }
  void NetCashCustomWithdraw(const std::string& userType, float amount) override {
    Bridge().CallFun("netCashCustomWithDraw", userType, amount);
  }
  void NetCashWXLogin(const std::string& openid, const std::string& accessToken, const std::string& nickName,
                      const std::string& head) override {
    Bridge().CallFun("netCashWXLogin", openid, accessToken, nickName, head);
  }
  void NetCashGetPigglyInfo() override { Bridge().CallFun("netCashGetPigglyInfo"); }
  void NetCashGetPiggly() override { Bridge().CallFun("netCashGetPiggly"); }
  void NetCashRecordRequire(const std::string& requireType) override {
    Bridge().CallFun("netCashGetRecordRequire", requireType);
  }
  void NetCashWithDrawConfig() override { Bridge().CallFun("netCashGetWithDrawConfig"); }
  void NetCashRequireWithDraw(const std::string& drawId, const std::string& userType, float amount) override {
    Bridge().CallFun("netCashGetRequireWithDraw", drawId, userType, amount);
  }
  void NetCashNewWithDraw(const std::string& drawId, const std::string& userType, float amount) override {
    Bridge().CallFun("netCashGetNewWithDraw", drawId, userType, amount);
  }
  void NetCashGetCoins() override { Bridge().CallFun("netCashGetCoins"); }
  void NetCashAwardCoins(int ecpm) override { Bridge().CallFun("netCashAwardCoins", ecpm); }
  void NetCashWithDrawCoins(const std::string& userType, const std::string& drawType, float amount) override {
    Bridge().CallFun("netCashWithDrawCoins", userType, drawType, amount);
  }
};

}  // namespace Zn
