#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/window.h"

/// All that a run of the `Game` takes from outside.
struct LaunchSettings {
  /// Empty for the user's own.
  std::string dataFolder;
  int width = 540;
  int height = 960;
  /// `Offscreen` makes the run headless: it uses no display and no sound device.
  WindowMode mode = WindowMode::Windowed;
  /// Nothing for a different run each time.
  std::optional<uint64_t> seed;
  /// Folders of baked content that add to the game's own.
  std::vector<std::string> extraContentRoots;
  bool logToTerminal = false;
  /// The jars and folders of a real Java side, separated by colons. Empty for the desktop's stand-in.
  std::string javaClassPath;
  /// The Java class whose default constructor makes the activity.
  std::string javaActivity;
};
