#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/bot/player.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

/// One player's history with the game: launches on one data folder, and the time between them. Each
/// launch is a process of its own, so nothing that it assigns comes back: use Player::Notes.
class Journey {
 public:
  explicit Journey(PlaytestOptions playtestOptions);

  /// Starts the game, lets `play` play it, and quits in order. Throws if the player got stuck.
  void Launch(const std::function<void(Player&)>& play);
  /// Writes a save to start from: `prepare` has the content and the preferences, but no running game.
  void PrepareSave(const Action& prepare);
  /// Moves the device's clock while the game is closed; back, for a negative time.
  void LetTimePass(double seconds);
  /// Starts again from an empty data folder.
  void WipeSave();

  /// The path of a file in the data folder, such as "host.json".
  std::string DataFile(const std::string& name) const;
  const Logbook& GetLogbook() const { return logbook; }
  /// May be changed between launches.
  PlaytestOptions options;

 private:
  /// Runs the work in a new process, and takes over the logbook that it leaves.
  void RunApart(const Action& work);

  TempFolder scratch;
  std::optional<VirtualDisplay> display;
  Logbook logbook;
};
