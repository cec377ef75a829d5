/*
 * Runs each launch of the game in a forked child and keeps the history between launches in the
 * parent. The child gets a copy of the logbook through the fork and hands its changes back in a
 * file. Options, clock and data folder may change between launches and take effect in the next
 * child.
 */
#include "playtest/bot/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/content_setup.h"
#include "engine/assets/records.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

Journey::Journey(PlaytestOptions playtestOptions) : options(std::move(playtestOptions)) {
  if (options.launch.dataFolder.empty()) {
    options.launch.dataFolder = scratch / "data";
  }
  std::filesystem::create_directories(options.launch.dataFolder);
  if (!options.shotsFolder.empty()) {
    std::filesystem::create_directories(options.shotsFolder);
  }
  options.launch.mode = options.realPointer ? WindowMode::Windowed : WindowMode::Offscreen;
  if (options.realPointer) {
    // Roomy, so that the window is not scaled down to fit.
    display.emplace(options.launch.width * 3 / 2, options.launch.height * 3 / 2);
  }
}

void Journey::Launch(const std::function<void(Player&)>& play) {
  // Counted before the fork, because the child derives its random seed from it.
  ++logbook.launches;
  RunApart([&] {
    Player player(options, logbook, scratch / "logbook.json");
    player.Play(play);
  });
}

void Journey::PrepareSave(const Action& prepare) {
  RunApart([&] {
    // The clock and the folders come first, so that content and `prepare` already see them.
    WallClock::Simulate(logbook.clockTicks);
    Files::SetDataFolder(options.launch.dataFolder);
    Preferences::Open(options.launch.dataFolder);
    SetUpContent({});
    prepare();
    if (Faults::Count() > 0 || !Preferences::Flush()) {
      throw Stuck("the save could not be prepared. " + Faults::First());
    }
  });
}

void Journey::LetTimePass(double seconds) {
  logbook.clockTicks += std::llround(seconds * WallClock::kTicksPerSecond);
}

void Journey::WipeSave() {
  // A new folder in place of emptying the old one, which may be the user's.
  options.launch.dataFolder += "/afresh";
  std::filesystem::remove_all(options.launch.dataFolder);
  std::filesystem::create_directories(options.launch.dataFolder);
}

std::string Journey::DataFile(const std::string& name) const {
  return options.launch.dataFolder + "/" + name;
}

void Journey::RunApart(const Action& work) {
  const std::string logbookPath = scratch / "logbook.json";
  // Otherwise a child that writes no logbook would leave an older one to be read below.
  Files::Remove(logbookPath);
  // Text still in the buffer would be copied by the fork and printed twice.
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& error) {
      std::cout << error.what() << std::endl;
      std::_Exit(EXIT_FAILURE);
    }
    // Exits without unwinding, so the child neither returns into the caller's code nor destroys
    // the caller's local objects.
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    throw Stuck("no process could be started");
  }
  if (WIFSIGNALED(status)) {
    // The alarm that Player::Frame sets has run out.
    const bool hung = WTERMSIG(status) == SIGALRM;
    throw Stuck(hung ? "a frame never ended"
                     : std::string("the game crashed: ") + strsignal(WTERMSIG(status)));
  }
  if (WEXITSTATUS(status) != EXIT_SUCCESS) {
    throw Stuck("in launch " + std::to_string(logbook.launches));
  }
  // PrepareSave leaves no file, and then the present logbook stays.
  logbook = FromJsonText<Logbook>(Files::Read(logbookPath).value_or("")).value_or(logbook);
}
