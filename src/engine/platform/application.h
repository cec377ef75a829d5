#pragma once

#include <string_view>

/// The running program as a whole.
class Application {
 public:
  static std::string_view Version();
  /// True in a debug build.
  static bool IsDevelopmentBuild();

  /// False only while content is being checked or authored, rather than played.
  static bool IsPlaying();
  static void SetPlaying(bool playing);

  /// Asks for an orderly quit once this frame is over.
  static void RequestQuit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();
  /// Makes SIGINT, SIGTERM and SIGHUP ask for an orderly quit. A second SIGINT ends a game that is stuck.
  static void QuitOnSignals();
};
