#pragma once

#include <optional>
#include <string_view>

#include "app/launch_settings.h"

/// What the command line asks for.
struct Options {
  /// Prints the help, the version or one line about a mistake, if that is what the arguments come to.
  static Options Parse(int argumentCount, const char* const* arguments);
  /// Reads "WxH" into the settings. Throws the option parser's own error for anything else.
  static void ParseSize(std::string_view text, LaunchSettings& settings);

  /// Set when all has been said and the program should end with this code.
  std::optional<int> exitCode;
  bool checkContent = false;
  LaunchSettings settings;
};
