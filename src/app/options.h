#pragma once

#include <optional>

#include "app/launch_settings.h"

/// What the command line asks for.
struct Options {
  /// Prints the help, the version or one line about a mistake, if that is what the arguments come to.
  static Options Parse(int argumentCount, const char* const* arguments);

  /// Set when all has been said and the program should end with this code.
  std::optional<int> exitCode;
  bool checkContent = false;
  LaunchSettings settings;
};
