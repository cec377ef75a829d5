/*
 * Lets callers hand over a callback together with a contest operation. The operations of PvpBase
 * take no callback and return nothing, so a result can reach the caller only by way of
 * GetPvpInfoCallBack and dicFunc. The callbacks all have one type, whatever the operation.
 */
#pragma once

#include <string>

#include "publisher/core/services/action_callbacks.h"
#include "publisher/core/services/pvp_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Player-versus-player contests and their prizes.
class PvpManager : public Extend::MonoSingleton<PvpManager, PvpBase> {
 public:
  using PvpInfoCallback = ActionCallback;

  void Describe(Fields& fields) override;
  void init() override;

  void PvpWXLogin(const std::string& openId, const std::string& nickName, const std::string& head,
                  PvpInfoCallback callFun);
  void PvpGameStart(const std::string& matchId, PvpInfoCallback callFun);
  void PvpReceiveAward(const std::string& transId, PvpInfoCallback callFun);
  void PvpWithDraw(const std::string& awardId, PvpInfoCallback callFun);
  void PvpAdReport(int ecpm, PvpInfoCallback callFun);
  void PvpWithDrawList(int page, int offset, PvpInfoCallback callFun);
  void PvpBindWX(const std::string& openid, const std::string& nickName, const std::string& head,
                 PvpInfoCallback callFun);
  void PvpTicketReport(int ticketNum, const std::string& type, PvpInfoCallback callFun);
  // Goes through PvpWXLogin, so both kinds of login wait under the same action name, "login".
  void PvpLogin(PvpInfoCallback callFun) { PvpWXLogin("", "", "", std::move(callFun)); }

  /// Java's answer to any of the above.
  void GetPvpInfoCallBack(const std::string& result);

 private:
  // The callbacks handed over with requests, filed by action name.
  ActionCallbacks dicFunc;
};

}  // namespace Zn
