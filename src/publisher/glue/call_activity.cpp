/*
 * Reads the build's flags from JQDebug or fixed values on the development host and from the Java
 * activity elsewhere, except that GetEmial asks the activity on both. The switch for simulated ads
 * is kept in the preferences instead. Nothing is cached here, so a changed flag takes effect at
 * the next call.
 */
#include "publisher/glue/call_activity.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "publisher/core/core_manager.h"
#include "publisher/glue/activity_flag.h"
#include "publisher/glue/jq_debug.h"
#include "publisher/sdk/development_host.h"

namespace ZNTOOL {

using Zn::CoreManager;
using Zn::DevelopmentHost;

namespace {

constexpr const char* kAdVideoKey = "DEBUGVIDEO";

}  // namespace

bool CallActivity::IsPingCe() {
  return DevelopmentHost::IsOn() ? JQDebug::Instance()->IsPingce() : ReadActivityFlag("IsPingCe");
}

bool CallActivity::DebugMenu() {
  return DevelopmentHost::IsOn() ? JQDebug::Instance()->IsMenu() : ReadActivityFlag("ISDEBGMENU");
}

bool CallActivity::AdVideo() {
  return Preferences::GetInt(kAdVideoKey) != 0;
}

void CallActivity::SetAdVideo(bool value) {
  Preferences::SetInt(kAdVideoKey, value ? 1 : 0);
}

std::string CallActivity::DebugVersions() {
  return DevelopmentHost::IsOn() ? "1.1.1.1.1.1" : ReadActivityFlag<std::string>("DebugVersions");
}

// The development host counts as having this ad without asking the activity.
bool CallActivity::GetOppoAd() {
  return DevelopmentHost::IsOn() || ReadActivityFlag("GETDRIVINGAD");
}

std::string CallActivity::GetEmial() {
  // A flag that reads true has shown that there is an activity, so the configuration call cannot throw.
  if (ReadActivityFlag("GetEmailVivo")) {
    return "客服邮箱:" + CoreManager::Instance()->getConfigTalvexValue("Email");
  }
  // Reached only when the mail flag is false, so the mail line wins if both flags are set.
  if (ReadActivityFlag("GetEmailOppo")) {
    return "客服QQ:" + CoreManager::Instance()->getConfigTalvexValue("QQ");
  }
  return "";
}

// A JavaError from the SDK is logged and counts as an id that does not match, which keeps the
// promise that no read here fails.
bool CallActivity::Prjid() {
  try {
    const std::string id = CoreManager::Instance()->GetPrjid();
    LogError("当前iosID：" + id);
    return id == kProjectId;
  } catch (const JavaError& error) {
    LogWarning(error.what());
    return false;
  }
}

}  // namespace ZNTOOL
