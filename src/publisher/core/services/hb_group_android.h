#pragma once

#include "publisher/core/services/hb_group_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the chat-group operations into one call of Java, under the name that Java knows.
class HbGroupAndroid : public HbGroupBase {
 public:
  void getChatList() override { Bridge().CallFun("getChatList"); }
  void getWeChatInfo(int numWx) override { Bridge().CallFun("getWeChatInfo", numWx); }
  void getHbGroupMsg(int queueNum, const std::string& sessionId) override {
    Bridge().CallFun("getHbGroupMsg", queueNum, sessionId);
  }
  void getUserSysInfo(const std::string& userId) override { Bridge().CallFun("getUserSysInfo", userId); }
};

}  // namespace Zn
