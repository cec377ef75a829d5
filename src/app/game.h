#pragma once

#include <optional>

#include "app/launch_settings.h"
#include "app/trouble_notices.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

struct HostSettings;

/// One run of the whole game, from its data folder to its first scene. Whoever owns it supplies the time:
/// the main loop from the real clock, tests and the player bot as they please. The engine's state is static,
/// so a process makes only one.
class Game {
 public:
  /// Throws `PlatformError` if the game cannot start. The first scene opens in the first steps.
  explicit Game(const LaunchSettings& settings);
  /// Quits, if that has not been done.
  ~Game();

  /// Takes the window's events and, unless it is minimised, runs one frame that lasted `realSeconds`.
  void Step(double realSeconds, bool draw);
  /// Pauses, resumes, or notes a change of focus or a request to close.
  void Handle(WindowEvent event);
  bool IsPaused() const { return paused; }

  /// Runs the quit hooks and then the disable hooks, and saves. False if the save could not be written.
  bool Quit();

 private:
  void OpenDataFolder(const LaunchSettings& settings);
  /// Tells the player when the save could not be read whole.
  void TellWhatWasRead(const std::string& folder);
  /// The defaults, and a notice, in place of a malformed file.
  HostSettings LoadHostSettings();
  void SetPaused(bool value);
  void SetFocused(bool value);

  TroubleNotices notices;
  std::optional<FolderLock> lock;
  std::optional<Window> window;
  std::optional<Renderer> renderer;
  bool paused = false;
  bool focused = true;
  bool hasQuit = false;
};
