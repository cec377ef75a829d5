/*
 * Picks the Java side by one test, whether the class path is empty, after applying the two host
 * settings that both choices share.
 */
#include "app/java_setup.h"

#include "app/desktop/desktop_host.h"
#include "engine/java/jvm.h"
#include "engine/platform/files.h"
#include "engine/platform/platform_error.h"
#include "publisher/glue/rd_tool_time_manager.h"
#include "publisher/sdk/development_host.h"

namespace {

/// Where the class that Java answers through is, in a build folder and once installed.
std::string MessagesJars() {
  // The closing colon lets the player's class path be appended as it is.
  const std::string folder = Files::ProgramFolder();
  return folder + "/brewlets-messages.jar:" + folder + "/../share/brewlets/brewlets-messages.jar:";
}

}  // namespace

void SetUpJavaSide(const LaunchSettings& settings, const HostSettings& host) {
  Zn::DevelopmentHost::SetOn(host.developmentHost);
  RdToolTimeManager::dateUrls = host.timeEndpoints;
  if (settings.javaClassPath.empty()) {
    JavaHost::Install(std::make_unique<DesktopHost>(host));
    return;
  }
  try {
    JavaHost::Install(StartJvm({MessagesJars() + settings.javaClassPath, settings.javaActivity}));
  } catch (const JavaError& error) {
    // Callers are promised only PlatformError, so the JVM's own error is reworded here.
    throw PlatformError(std::string("cannot start the Java side: ") + error.what());
  }
}
