#pragma once

#include <string>

#include "publisher/core/services/action_callbacks.h"
#include "publisher/core/services/hb_group_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// Red-packet chat groups.
class HbGroupManager : public Extend::MonoSingleton<HbGroupManager, HbGroupBase> {
 public:
  using HbGroupInfoCallback = ActionCallback;

  void Describe(Fields& fields) override;
  void init() override;

  void getChatList(HbGroupInfoCallback callFun);
  void getWeChatInfo(int numWx, HbGroupInfoCallback callFun);
  void getHbGroupMsg(int queueNum, const std::string& sessionId, HbGroupInfoCallback callFun);
  void getUserSysInfo(const std::string& userId, HbGroupInfoCallback callFun);

  /// Java's answer to any of the above.
  void GetHbGroupInfoCallBack(const std::string& result);

 private:
  ActionCallbacks dicFunc;
};

}  // namespace Zn
