// The work-speed boost, which runs out by the wall clock.

#include "foundation/audio/audio_manager.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "shell/game/game_manager.h"

// Starts or prolongs the boost and announces only its changes: ExtendWorkSpeed raises
// onUpdatedWorkSpeed with true if the boost was off, and UpdateIncreaseWorkspeed raises it with
// false once the stored end time lies before the clock's present.
void GardenController::WatchRVIncreaseWorkSpeedRV(std::function<void(bool)> onComplete) {
  if (!LevelAssets::Funnel()->increaseWorkSpeedRV) {
    CallIfSet(onComplete, false);
    return;
  }
  GameManager::Instance()->ShowRV("2xWorkSpeed_RV", [onComplete = std::move(onComplete)](bool success) {
    if (!success) {
      return;
    }
    // Read before ExtendWorkSpeed changes it. A video that merely prolongs a running boost plays
    // the sound but leaves onComplete uncalled.
    const bool wasOn = IncreasedWorkSpeed();
    Instance()->ExtendWorkSpeed();
    if (!wasOn) {
      CallIfSet(onComplete, true);
    }
    ZNTOOL::AudioManager::OpenAudio(AudioType::explore_speed);
  });
}

void GardenController::ExtendWorkSpeed() {
  const bool wasOn = IncreasedWorkSpeed();
  GardenGrid::AddWorkSpeedBoost();
  if (!wasOn) {
    onUpdatedWorkSpeed.Raise(true);
  }
}

void GardenController::UpdateIncreaseWorkspeed() {
  if (IncreasedWorkSpeed() && GardenGrid::IncreaseWorkSpeedTime() < GardenClock::Now()) {
    GardenGrid::SetIncreasedWorkSpeed(false);
    onUpdatedWorkSpeed.Raise(false);
  }
}
