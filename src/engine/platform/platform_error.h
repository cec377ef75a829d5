#pragma once

#include <stdexcept>

/// The machine lacks something that the game needs to start. The message is one line, fit to show a player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
