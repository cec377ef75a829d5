#pragma once

#include <string>

#include "support/child_process.h"

/// An X server with no screen. While it lives, this process and its children open real windows on it.
class VirtualDisplay {
 public:
  /// Throws if the server does not start.
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();

  /// Works the display's mouse and keyboard by xdotool commands, such as "mousemove 5 5 click 1".
  static void Do(const std::string& actions);

 private:
  ChildProcess server;
};
