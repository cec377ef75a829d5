#pragma once

#include <string>

#include "publisher/core/core_enums.h"

namespace Zn {

/// The SDK's red-packet operations, each with its answer on a platform that lacks it.
class CashBase {
 public:
  virtual ~CashBase() = default;

  virtual void init() {}
  virtual void setDomainType(DomainType /*type*/) {}
  virtual void getCashConfig() {}
  virtual void reportBalance(int /*redBalance*/, int /*videoNumbs*/) {}
  virtual void cashMoney(int /*type*/, const std::string& /*openid*/, const std::string& /*accessToken*/,
                         float /*amount*/, int /*withdrawType*/) {}

 protected:
  CashBase() = default;
};

}  // namespace Zn
