/*
 * Shows one button per level and acts on a click only in the callback given to Close.
 */
#include "shell/screens/ui_level_select.h"

#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "shell/game/game_manager.h"
#include "shell/screens/template_list.h"
#include "shell/screens/ui_level_element.h"

void UI_LevelSelect::Describe(Fields& fields) {
  UI_Panel::Describe(fields);
  fields.Value("lvlElementTemplate", lvlElementTemplate);
  fields.Message("ClickedBack", &UI_LevelSelect::ClickedBack);
}

void UI_LevelSelect::ClickedBack() {
  Close([] { CanvasController::Open(CanvasController::Panels::Main); });
}

void UI_LevelSelect::OnEnable() {
  UI_Panel::OnEnable();
  GrowList(levels, lvlElementTemplate, LevelAssets::GetAmountOfLevels());
  for (int i = 0; i < Count(levels); ++i) {
    levels[i]->Setup(i, WhileAlive([this, i] { Choose(i); }));
  }
}

// The index is saved before LoadLevel, which is handed none itself. The menu opens last, because
// its OnEnable reads the selected level to decide which buttons to show.
void UI_LevelSelect::Choose(int levelIdx) {
  Close([levelIdx] {
    PlayerData::SetSelectedLevelIdx(levelIdx);
    GameManager::Instance()->LoadLevel(nullptr);
    CanvasController::Open(CanvasController::Panels::Main);
  });
}
