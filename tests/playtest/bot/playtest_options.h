#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/launch_settings.h"

/// What the bot's command line asks for.
struct PlaytestOptions {
  LaunchSettings launch;
  uint64_t seed = 1;
  /// Empty for no pictures.
  std::string shotsFolder;
  /// Of game time.
  std::optional<double> minutes;
  bool realPointer = false;
};
