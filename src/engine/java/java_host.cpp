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
