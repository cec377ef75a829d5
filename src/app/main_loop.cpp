#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace {

using RealClock = std::chrono::steady_clock;

/// How often a minimised game looks for events.
constexpr int kPausedRate = 10;

RealClock::duration FramePeriod(const Game& game) {
  const int rate = game.IsPaused() ? kPausedRate : Device::TargetFrameRate();
  return RealClock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void RunMainLoop(Game& game) {
  RealClock::time_point nextFrame = RealClock::now();
  RealClock::time_point lastFrame = nextFrame - FramePeriod(game);
  while (!Application::IsQuitRequested()) {
    const RealClock::time_point now = RealClock::now();
    game.Step(std::chrono::duration<double>(now - lastFrame).count(), true);
    lastFrame = now;

    // Counting from the last deadline keeps the rate even; a slow frame is not made up for by fast ones.
    nextFrame = std::max(nextFrame + FramePeriod(game), RealClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}
