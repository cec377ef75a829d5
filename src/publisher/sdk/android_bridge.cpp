/*
 * Finds the Java class that SDK calls go to and passes them on, falling back to the activity when
 * no such class was found. The lookup runs once as the singleton is set up, and later calls rely
 * on the name it stored.
 */
#include "publisher/sdk/android_bridge.h"

#include <set>

#include "engine/core/log.h"
#include "engine/java/java_host.h"

namespace Zn {

void AndroidBridge::OnSingletonInit() {
  JavaHost* host = JavaHost::Current();
  // Tried in order, and the first class found wins. Each miss logs a warning, even when the next
  // name is then found.
  for (const std::string name : {"com.morlend.game.AndroidBridge", "androidx.appcompat.app.nat.vm.AB"}) {
    if (host && host->HasClass(name)) {
      androidBridgeClass = name;
      break;
    }
    LogWarning("AndroidBridge:OnsingletonInit can't find '" + name + "'");
  }
  // A missing class is tolerated, since Call can use the activity, but a missing activity ends the
  // setup.
  if (!host || !host->HasActivity()) {
    throw JavaError("AndroidManger curActivity is null !");
  }
}

JavaResult AndroidBridge::Call(const JavaCall& call) const {
  JavaHost* host = JavaHost::Current();
  if (!host || androidBridgeClass.empty()) {
    return CallOnActivity(call);
  }
  return host->CallStatic(androidBridgeClass, call);
}

JavaResult AndroidBridge::CallOnActivity(const JavaCall& call) {
  JavaHost* host = JavaHost::Current();
  // Without an activity the result is a default JavaResult, not an exception.
  return host && host->HasActivity() ? host->CallOnActivity(call) : JavaResult();
}

void ReportJavaFailure(const std::string& method, const JavaError& error) {
  static std::set<std::string> reported;
  // insert reports true only for a name not yet in the set, which lasts as long as the process.
  if (reported.insert(method).second) {
    LogWarning("The SDK goes on without " + method +
               ", which failed (later failures are not logged): " + error.what());
  }
}

}  // namespace Zn
