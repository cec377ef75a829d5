/*
 * Asks for the online configuration on the first frame and keeps one number of it on an object
 * that outlives scene changes. Until a successful answer arrives, Hthd returns its default of 5.
 */
#include "publisher/glue/http_config.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/sdk/development_host.h"

namespace {

constexpr int kDevelopmentHthd = 5;

}  // namespace

void HttpConfig::OnCreate() {
  instance = this;
  Owner()->KeepAcrossScenes();
}

void HttpConfig::OnFirstFrame() {
  LogInfo("CoreADManager获取广告配置数据");
  Zn::CoreManager::Instance()->InitGameConfig(1, WhileAlive([this](bool result) { OnConfig(result); }));
}

void HttpConfig::OnConfig(bool result) {
  try {
    const std::string value = Zn::CoreManager::Instance()->GetConfigValue("hthd");
    LogInfo("CoreADManager,result: " + ToText(result) + ",hthd:" + value);
    if (!result) {
      return;
    }
    // Text that is no number keeps the present value. The development host ignores the text, which
    // is then only logged.
    _Hthd = Zn::DevelopmentHost::IsOn() ? kDevelopmentHthd : ParseInt(value).value_or(_Hthd);
  } catch (const JavaError& error) {
    LogError(error.what());
  }
}
