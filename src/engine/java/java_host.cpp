#include "engine/java/java_host.h"

#include <utility>

namespace {

/// Never destroyed: by then the virtual machine that a host talks to may have been torn down.
JavaHost* current = nullptr;

}  // namespace

JavaHost* JavaHost::Current() {
  return current;
}

void JavaHost::Install(std::unique_ptr<JavaHost> host) {
  delete std::exchange(current, host.release());
}

JavaResult JavaHost::CallOnService(const std::string& service, const JavaCall& call) {
  throw JavaError("Java method " + call.method + ": there is no service " + service);
}
