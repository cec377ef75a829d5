#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/event.h"

/// A mistake in code or content, such as using an empty Ref. It ends the hook or routine that made
/// it; the frame goes on.
class EngineFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs and counts the faults caught at the edges of hooks and routines. Any fault fails a test.
class Faults {
 public:
  static void Report(std::string_view where, std::string_view what);
  static int Count();
  /// The text of the first fault, which is usually the cause of the others.
  static const std::string& First();
  /// Raised with the place and the text of each fault.
  static Event<std::string_view, std::string_view>& Reported();
};

/// Runs a callback from outside the game's hooks, and reports what it throws as a fault.
template <class Callback>
void RunGuarded(std::string_view where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Faults::Report(where, error.what());
  }
}
