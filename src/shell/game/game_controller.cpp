#include "shell/game/game_controller.h"

#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"

namespace {

/// A saved index outside the funnel would fail every start, so it is put right.
int SelectedLevelInRange() {
  const int saved = PlayerData::SelectedLevelIdx();
  if (saved >= 0 && saved < LevelAssets::GetAmountOfLevels()) {
    return saved;
  }
  PlayerData::SetSelectedLevelIdx(0);
  return 0;
}

}  // namespace

void GameController::LoadLevel(Ref<Level> level) {
  if (level) {
    level->Owner()->SetParent(Owner());
  }
  currentLevel = level ? level : Instantiate(LevelAssets::GetLevel(SelectedLevelInRange()), Owner());
  currentLevel->Load();
}
