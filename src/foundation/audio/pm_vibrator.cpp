/*
 * Both overloads pack their arguments for the service's "vibrate" call. CallVibrate does nothing
 * without a current host, and turns a JavaError into a warning so that callers never see it.
 */
#include "foundation/audio/pm_vibrator.h"

#include "engine/core/log.h"
#include "engine/java/java_host.h"

namespace {

void CallVibrate(std::vector<JavaArgument> arguments) {
  try {
    if (JavaHost* host = JavaHost::Current()) {
      host->CallOnService("vibrator", {"vibrate", std::move(arguments)});
    }
  } catch (const JavaError& error) {
    LogWarning(error.what());
  }
}

}  // namespace

void PmVibrator::Vibrate(int64_t milliseconds) {
  CallVibrate({milliseconds});
}

void PmVibrator::Vibrate(std::vector<int64_t> pattern, int repeat) {
  CallVibrate({std::move(pattern), repeat});
}
