/*
 * Asks for the online configuration on the first frame and starts the offer loop at once, without
 * waiting for the answer. The loop therefore begins with the default period, and SetAdPlaqueTime
 * replaces it once a successful answer arrives.
 */
#include "publisher/glue/get_web_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "publisher/core/core_manager.h"
#include "publisher/glue/auto_plaque_manager.h"

namespace ZNTOOL {

void GetWebManager::SetAdPlaqueTime() {
  const std::string value = Zn::CoreManager::Instance()->GetConfigValue("zdcp");
  LogInfo("Fectched...jg" + value);
  // Text that is no number leaves the period as it was.
  if (const std::optional<int> seconds = ParseInt(value)) {
    AutoPlaqueManager::Instance()->IsPlaqueTime = *seconds;
  }
}

void GetWebManager::OnCreate() {
  instance = this;
}

void GetWebManager::OnFirstFrame() {
  Zn::CoreManager::Instance()->InitGameConfig(1, WhileAlive([this](bool result) { OnConfig(result); }));
  AutoPlaqueManager::Instance()->ShowPlaque();
}

void GetWebManager::OnConfig(bool result) {
  LogInfo("Fectched...result" + ToText(result));
  if (result) {
    IsResult = true;
    SetAdPlaqueTime();
  }
}

}  // namespace ZNTOOL
