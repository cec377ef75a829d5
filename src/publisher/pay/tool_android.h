#pragma once

#include "publisher/pay/tool_base.h"
#include "publisher/sdk/android_bridge.h"

namespace Zn {

/// Turns each of the small device services into one call of Java, under the name that Java knows.
class ToolAndroid : public ToolBase {
 public:
  void ShockPhone() override { Bridge().CallFun("shockPhone"); }
  void ShockPhoneTime(int64_t millseconds) override { Bridge().CallFun("shockPhoneTime", millseconds); }
  void ApplicationExit() override { Bridge().CallFun("applicationExit"); }
  void SetKeyEnable() override { Bridge().CallFun("setKeyEnable"); }
  void ShowToast(const std::string& str) override { Bridge().CallFun("showToast", str); }
  std::optional<Routine> Request(std::string url, std::string requestParams, TextAction onSuccess,
                                 TextAction onError) override;
};

}  // namespace Zn
