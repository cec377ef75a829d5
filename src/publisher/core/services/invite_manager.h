#pragma once

#include <string>

#include "publisher/core/services/action_callbacks.h"
#include "publisher/core/services/invite_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Inviting friends, and the rewards for doing so.
class InviteManager : public Extend::MonoSingleton<InviteManager, InviteBase> {
 public:
  using InviteInfoCallback = ActionCallback;

  void Describe(Fields& fields) override;
  void init() override;

  void InviteShare(InviteInfoCallback callFun);
  void InviteVisit(InviteInfoCallback callFun);
  void InviteLogin(InviteInfoCallback callFun);
  void GetInviteInfo(InviteInfoCallback callFun);
  void GetInviteDevoteList(int page, int offset, InviteInfoCallback callFun);
  void GetInviteDrawList(int page, int offset, InviteInfoCallback callFun);
  void InviteADReport(int ecpm, InviteInfoCallback callFun);
  void InviteBindWX(const std::string& openId, const std::string& accessToken, const std::string& nickName,
                    const std::string& head, InviteInfoCallback callFun);
  void InviteWithDraw(const std::string& drawType, float amount, InviteInfoCallback callFun);
  void InviteGetRankInfo(InviteInfoCallback callFun);
  void InvitePassReport(int level, InviteInfoCallback callFun);
  void SetInviteInfoCallBack(const std::string& action, InviteInfoCallback callFun) {
    dicFunc.Push(action, std::move(callFun));
  }

  /// Java's answer to any of the above.
  void GetInviteInfoCallBack(const std::string& result);

 private:
  ActionCallbacks dicFunc;
};

}  // namespace Zn
