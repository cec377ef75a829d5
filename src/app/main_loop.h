#pragma once

#include <chrono>

class Game;

/// Steps the game by the real clock, no faster than the target frame rate.
class FramePacer {
 public:
  explicit FramePacer(Game& game);

  /// Runs and draws one frame, and sleeps until the next is due.
  void Step();

 private:
  using RealClock = std::chrono::steady_clock;

  RealClock::duration FramePeriod() const;

  Game& game;
  RealClock::time_point nextFrame = RealClock::now();
  RealClock::time_point lastFrame = nextFrame - FramePeriod();
};

/// Paces the game until a quit is asked for.
void RunMainLoop(Game& game);
