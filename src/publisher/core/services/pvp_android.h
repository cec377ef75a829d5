#pragma once

#include "publisher/core/services/pvp_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the contest operations into one call of Java, under the name that Java knows.
class PvpAndroid : public PvpBase {
 public:
  void PvpLogin(const std::string& openId, const std::string& nickName, const std::string& head) override {
    Bridge().CallFun("pvpLogin", openId, nickName, head);
  }
  void PvpGameStart(const std::string& matchId) override { Bridge().CallFun("pvpGameStart", matchId); }
  void PvpReceiveAward(const std::string& transId) override { Bridge().CallFun("pvpReceiveAward", transId); }
  void PvpWithDraw(const std::string& awardId) override { Bridge().CallFun("pvpWithDraw", awardId); }
  void PvpAdReport(int ecpm) override { Bridge().CallFun("pvpAdReport", ecpm); }
  void PvpWithDrawList(int page, int offset) override { Bridge().CallFun("pvpWithDrawList", page, offset); }
  void PvpBindWX(const std::string& openid, const std::string& nickName, const std::string& head) override {
    Bridge().CallFun("pvpBindWX", openid, nickName, head);
  }
  void PvpTicketReport(int ticketNum, const std::string& type) override {
    Bridge().CallFun("pvpTicketReport", ticketNum, type);
  }
};

}  // namespace Zn
