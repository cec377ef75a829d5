#pragma once

#include <string>

namespace Zn {

/// The SDK's chat-group operations, each with its answer on a platform that lacks it.
class HbGroupBase {
 public:
  virtual ~HbGroupBase() = default;

  virtual void init() {}
  virtual void getChatList() {}
  virtual void getWeChatInfo(int /*numWx*/) {}
  virtual void getHbGroupMsg(int /*queueNum*/, const std::string& /*sessionId*/) {}
  virtual void getUserSysInfo(const std::string& /*userId*/) {}

 protected:
  HbGroupBase() = default;
};

}  // namespace Zn
