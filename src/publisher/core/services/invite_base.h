#pragma once

#include <string>

namespace Zn {

/// The SDK's invitation operations, each with its answer on a platform that lacks it.
class InviteBase {
 public:
  virtual ~InviteBase() = default;

  virtual void init() {}
  virtual void InviteShare() {}
  virtual void InviteVisit() {}
  virtual void InviteLogin() {}
  virtual void GetInviteInfo() {}
  virtual void GetInviteDevoteList(int /*page*/, int /*offset*/) {}
  virtual void GetInviteDrawList(int /*page*/, int /*offset*/) {}
  virtual void InviteADReport(int /*ecpm*/) {}
  virtual void InviteBindWX(const std::string& /*openId*/, const std::string& /*accessToken*/,
                            const std::string& /*nickName*/, const std::string& /*head*/) {}
  virtual void InviteWithDraw(const std::string& /*drawType*/, float /*amount*/) {}
  virtual void InviteGetRankInfo() {}
  virtual void InvitePassReport(int /*level*/) {}

 protected:
  InviteBase() = default;
};

}  // namespace Zn
