/*
 * Turns a strength into a duration for PmVibrator: 2 gives 150 milliseconds, while an index
 * outside the array, such as 3 or -1, gives 100.
 */
#include "foundation/audio/game_vibration.h"

#include <array>

#include "engine/core/lists.h"
#include "engine/platform/haptics.h"
#include "foundation/audio/pm_vibrator.h"

void GameVibration::SetVibrator(int i) {
  constexpr std::array kMillisecondsByStrength{25, 75, 150};
  constexpr int kOtherMilliseconds = 100;
  PmVibrator::Vibrate(HasIndex(kMillisecondsByStrength, i) ? kMillisecondsByStrength[i] : kOtherMilliseconds);
}

void GameVibration::GetPermission() {
  Haptics::Vibrate();
}
