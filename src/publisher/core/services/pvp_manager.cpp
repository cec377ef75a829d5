/*
 * Pairs each contest request with the callback that waits for its answer. A request first files
 * its callback in dicFunc under an action name, then calls the matching operation of mInterface,
 * for which init chooses PvpAndroid. The answers to all the requests come back as text through one
 * message, GetPvpInfoCallBack.
 */
#include "publisher/core/services/pvp_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "publisher/core/services/pvp_android.h"

namespace Zn {

void PvpManager::Describe(Fields& fields) {
  // Java reaches the method by this string, so both sides must agree on it.
  fields.Message("GetPvpInfoCallBack", &PvpManager::GetPvpInfoCallBack);
}

void PvpManager::init() {
  UseInterface<PvpAndroid>();
}

void PvpManager::PvpWXLogin(const std::string& openId, const std::string& nickName, const std::string& head,
                            PvpInfoCallback callFun) {
  // Filed before the call, so that an answer arriving while PvpLogin still runs finds its
  // callback. The other requests keep the same order.
  dicFunc.Push("login", std::move(callFun));
  mInterface->PvpLogin(openId, nickName, head);
}

void PvpManager::PvpGameStart(const std::string& matchId, PvpInfoCallback callFun) {
  dicFunc.Push("start", std::move(callFun));
  mInterface->PvpGameStart(matchId);
}

void PvpManager::PvpReceiveAward(const std::string& transId, PvpInfoCallback callFun) {
  dicFunc.Push("receiveAward", std::move(callFun));
  mInterface->PvpReceiveAward(transId);
}

void PvpManager::PvpWithDraw(const std::string& awardId, PvpInfoCallback callFun) {
  dicFunc.Push("withdraw", std::move(callFun));
  mInterface->PvpWithDraw(awardId);
}

void PvpManager::PvpAdReport(int ecpm, PvpInfoCallback callFun) {
  dicFunc.Push("adReport", std::move(callFun));
  mInterface->PvpAdReport(ecpm);
}

void PvpManager::PvpWithDrawList(int page, int offset, PvpInfoCallback callFun) {
  dicFunc.Push("withdrawList", std::move(callFun));
  mInterface->PvpWithDrawList(page, offset);
}

void PvpManager::PvpBindWX(const std::string& openid, const std::string& nickName, const std::string& head,
                           PvpInfoCallback callFun) {
  dicFunc.Push("bindwx", std::move(callFun));
  mInterface->PvpBindWX(openid, nickName, head);
}

void PvpManager::PvpTicketReport(int ticketNum, const std::string& type, PvpInfoCallback callFun) {
  dicFunc.Push("ticketReport", std::move(callFun));
  mInterface->PvpTicketReport(ticketNum, type);
}

void PvpManager::GetPvpInfoCallBack(const std::string& result) {
  LogInfo("Pvp result = " + result);
  // Only the text goes in, so it alone can tell which waiting callback is meant.
  dicFunc.Answer(result);
}

}  // namespace Zn
