#include "publisher/core/services/hb_group_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "publisher/core/services/hb_group_android.h"

namespace Zn {

void HbGroupManager::Describe(Fields& fields) {
  fields.Message("GetHbGroupInfoCallBack", &HbGroupManager::GetHbGroupInfoCallBack);
}

void HbGroupManager::init() {
  UseInterface<HbGroupAndroid>();
}

void HbGroupManager::getChatList(HbGroupInfoCallback callFun) {
  dicFunc.Push("get_session", std::move(callFun));
  mInterface->getChatList();
}

void HbGroupManager::getWeChatInfo(int numWx, HbGroupInfoCallback callFun) {
  dicFunc.Push("get_wx", std::move(callFun));
  mInterface->getWeChatInfo(numWx);
}

void HbGroupManager::getHbGroupMsg(int queueNum, const std::string& sessionId, HbGroupInfoCallback callFun) {
  dicFunc.Push("send_msg", std::move(callFun));
  mInterface->getHbGroupMsg(queueNum, sessionId);
}

void HbGroupManager::getUserSysInfo(const std::string& userId, HbGroupInfoCallback callFun) {
  dicFunc.Push("sys_message", std::move(callFun));
  mInterface->getUserSysInfo(userId);
}

void HbGroupManager::GetHbGroupInfoCallBack(const std::string& result) {
  LogInfo("HbGroup result = " + result);
  dicFunc.Answer(result);
}

}  // namespace Zn
