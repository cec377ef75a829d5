#pragma once

#include <string>

namespace Zn {

/// The SDK's wallet operations, each with its answer on a platform that lacks it.
class NetCashBase {
 public:
  virtual ~NetCashBase() = default;

  virtual void init() {}
  virtual void NetCashLogin() {}
  virtual void NetCashGetUserInfo(const std::string& /*userId*/, const std::string& /*apiToken*/) {}
  virtual void NetCashEnterWallet() {}
  virtual void NetCashBindWX(const std::string& /*openId*/, const std::string& /*accessToken*/,
                             const std::string& /*nickName*/, const std::string& /*head*/) {}
  virtual void NetCashBindAL(const std::string& /*openId*/) {}
  virtual void NetCashQuickAward(int /*ecpm*/, const std::string& /*scene*/, int /*isVideo*/) {}
  virtual void NetCashWithdraw(const std::string& /*drawType*/, float /*amount*/) {}
  virtual void NetCashLimitWithdraw(const std::string& /*drawType*/, float /*amount*/) {}
  virtual void NetCashWithdraw(const std::string& /*userType*/, const std::string& /*drawType*/,
                               float /*amount*/) {}
  virtual void NetCashLimitWithdraw(const std::string& /*userType*/, const std::string& /*drawType*/,
                                    float /*amount*/) {}
  virtual void NetCashCustomWithdraw(const std::string& /*userType*/, float /*amount*/) {}
  virtual void NetCashWXLogin(const std::string& /*openid*/, const std::string& /*accessToken*/,
                              const std::string& /*nickName*/, const std::string& /*head*/) {}
  virtual void NetCashGetPigglyInfo() {}
  virtual void NetCashGetPiggly() {}
  virtual void NetCashRecordRequire(const std::string& /*requireType*/) {}
  virtual void NetCashWithDrawConfig() {}
  virtual void NetCashRequireWithDraw(const std::string& /*drawId*/, const std::string& /*userType*/,
                                      float /*amount*/) {}
  virtual void NetCashNewWithDraw(const std::string& /*drawId*/, const std::string& /*userType*/,
                                  float /*amount*/) {}
  virtual void NetCashGetCoins() {}
  virtual void NetCashAwardCoins(int /*ecpm*/) {}
  virtual void NetCashWithDrawCoins(const std::string& /*userType*/, const std::string& /*drawType*/,
                                    float /*amount*/) {}

 protected:
  NetCashBase() = default;
};

}  // namespace Zn
