#include "app/main_loop.h"

#include <algorithm>
#include <thread>

#include "app/game.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace {

/// How often a minimised game looks for events.
constexpr int kPausedRate = 10;

}  // namespace

FramePacer::FramePacer(Game& game) : game(game) {}

void FramePacer::Step() {
  const RealClock::time_point now = RealClock::now();
  game.Step(std::chrono::duration<double>(now - lastFrame).count(), true);
  lastFrame = now;

  // Counting from the last deadline keeps the rate even; a slow frame is not made up for by fast ones.
  nextFrame = std::max(nextFrame + FramePeriod(), RealClock::now());
  std::this_thread::sleep_until(nextFrame);
}

FramePacer::RealClock::duration FramePacer::FramePeriod() const {
  const int rate = game.IsPaused() ? kPausedRate : Device::TargetFrameRate();
  return RealClock::duration(std::chrono::seconds(1)) / rate;
}

void RunMainLoop(Game& game) {
  FramePacer pacer(game);
  while (!Application::IsQuitRequested()) {
    pacer.Step();
  }
}
