#include "engine/java/java_host.h"

namespace {

std::unique_ptr<JavaHost> current;

}  // namespace

JavaHost* JavaHost::Current() {
  return current.get();
}

void JavaHost::Install(std::unique_ptr<JavaHost> host) {
  current = std::move(host);
}

JavaResult JavaHost::CallOnService(const std::string& service, const JavaCall& call) {
  throw JavaError("Java method " + call.method + ": there is no service " + service);
}
