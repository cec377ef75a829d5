#pragma once

#include <string>

namespace Zn {

/// The SDK's contest operations, each with its answer on a platform that lacks it.
class PvpBase {
 public:
  virtual ~PvpBase() = default;

  virtual void init() {}
  virtual void PvpLogin(const std::string& /*openId*/, const std::string& /*nickName*/,
                        const std::string& /*head*/) {}
  virtual void PvpGameStart(const std::string& /*matchId*/) {}
  virtual void PvpReceiveAward(const std::string& /*transId*/) {}
  virtual void PvpWithDraw(const std::string& /*awardId*/) {}
  virtual void PvpAdReport(int /*ecpm*/) {}
  virtual void PvpWithDrawList(int /*page*/, int /*offset*/) {}
  virtual void PvpBindWX(const std::string& /*openid*/, const std::string& /*nickName*/,
                         const std::string& /*head*/) {}
  virtual void PvpTicketReport(int /*ticketNum*/, const std::string& /*type*/) {}

 protected:
  PvpBase() = default;
};

}  // namespace Zn
