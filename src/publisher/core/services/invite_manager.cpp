#include "publisher/core/services/invite_manager.h"

#include "engine/assets/fields.h"
#include "publisher/core/services/invite_android.h"

namespace Zn {

void InviteManager::Describe(Fields& fields) {
  fields.Message("GetInviteInfoCallBack", &InviteManager::GetInviteInfoCallBack);
}

void InviteManager::init() {
  UseInterface<InviteAndroid>();
}

void InviteManager::InviteShare(InviteInfoCallback callFun) {
  dicFunc.Push("share", std::move(callFun));
  mInterface->InviteShare();
}

void InviteManager::InviteVisit(InviteInfoCallback callFun) {
  dicFunc.Push("visit", std::move(callFun));
  mInterface->InviteVisit();
}

void InviteManager::InviteLogin(InviteInfoCallback callFun) {
  dicFunc.Push("login", std::move(callFun));
  mInterface->InviteLogin();
}

void InviteManager::GetInviteInfo(InviteInfoCallback callFun) {
  dicFunc.Push("info", std::move(callFun));
  mInterface->GetInviteInfo();
}

void InviteManager::GetInviteDevoteList(int page, int offset, InviteInfoCallback callFun) {
  dicFunc.Push("devoteList", std::move(callFun));
  mInterface->GetInviteDevoteList(page, offset);
}

void InviteManager::GetInviteDrawList(int page, int offset, InviteInfoCallback callFun) {
  dicFunc.Push("withdrawList", std::move(callFun));
  mInterface->GetInviteDrawList(page, offset);
}

void InviteManager::InviteADReport(int ecpm, InviteInfoCallback callFun) {
  dicFunc.Push("adReport", std::move(callFun));
  mInterface->InviteADReport(ecpm);
}

void InviteManager::InviteBindWX(const std::string& openId, const std::string& accessToken,
                                 const std::string& nickName, const std::string& head,
                                 InviteInfoCallback callFun) {
  dicFunc.Push("bindwx", std::move(callFun));
  mInterface->InviteBindWX(openId, accessToken, nickName, head);
}

void InviteManager::InviteWithDraw(const std::string& drawType, float amount, InviteInfoCallback callFun) {
  dicFunc.Push("withdraw", std::move(callFun));
  mInterface->InviteWithDraw(drawType, amount);
}

void InviteManager::InviteGetRankInfo(InviteInfoCallback callFun) {
  dicFunc.Push("rank", std::move(callFun));
  mInterface->InviteGetRankInfo();
}

void InviteManager::InvitePassReport(int level, InviteInfoCallback callFun) {
  dicFunc.Push("passReport", std::move(callFun));
  mInterface->InvitePassReport(level);
}

void InviteManager::GetInviteInfoCallBack(const std::string& result) {
  dicFunc.Answer(result);
}

}  // namespace Zn
