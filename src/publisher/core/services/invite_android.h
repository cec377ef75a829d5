#pragma once

#include "publisher/core/services/invite_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the invitation operations into one call of Java, under the name that Java knows.
class InviteAndroid : public InviteBase {
 public:
  void InviteShare() override { Bridge().CallFun("inviteShare"); }
  void InviteVisit() override { Bridge().CallFun("inviteVisit"); }
  void InviteLogin() override { Bridge().CallFun("inviteLogin"); }
  void GetInviteInfo() override { Bridge().CallFun("getInviteInfo"); }
  void GetInviteDevoteList(int page, int offset) override {
    Bridge().CallFun("getInviteDevoteList", page, offset);
  }
  void GetInviteDrawList(int page, int offset) override {
    Bridge().CallFun("getInviteDrawList", page, offset);
  }
  void InviteADReport(int ecpm) override { Bridge().CallFun("inviteADReport", ecpm); }
  void InviteBindWX(const std::string& openId, const std::string& accessToken, const std::string& nickName,
                    const std::string& head) override {
    Bridge().CallFun("inviteBindWX", openId, accessToken, nickName, head);
  }
  void InviteWithDraw(const std::string& drawType, float amount) override {
    Bridge().CallFun("inviteWithDraw", drawType, amount);
  }
  void InviteGetRankInfo() override { Bridge().CallFun("inviteGetRankInfo"); }
  void InvitePassReport(int level) override { Bridge().CallFun("invitePassReport", level); }
};

}  // namespace Zn
