#include "support/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/text.h"

// With -displayfd the server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(int width, int height)
    : server({"sh", "-c",
              Format("exec Xvfb -displayfd 1 -screen 0 {0}x{1}x24 -noreset 2>/dev/null", width, height)}) {
  if (!server.AwaitOutput("\n")) {
    throw std::runtime_error("Xvfb did not start");
  }
  setenv("DISPLAY", (":" + Trim(server.Output())).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  server.Signal(SIGTERM);
  server.Wait();
}

void VirtualDisplay::Do(const std::string& actions) {
  if (ChildProcess({"sh", "-c", "exec xdotool " + actions}).Wait() != 0) {
    throw std::runtime_error("xdotool failed: " + actions);
  }
}
