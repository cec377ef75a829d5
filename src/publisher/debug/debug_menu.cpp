/*
 * Fills the debug menu with cheats that mostly read and write PlayerData, and controls what stays
 * visible while it is folded. The base OnCreate calls CreateAllInputs and leaves the menu
 * unfolded; OnCreate here then turns on isHidden and folds it again. The two hiding buttons change
 * only a flag and the titles, and the flag takes effect at the next fold.
 */
#include "publisher/debug/debug_menu.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/garden_controller.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/wand/wand.h"
#include "publisher/debug/debug_button.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_main.h"

namespace {

/// A level far enough on for the main menu to offer everything.
constexpr int kSuperCheatLevel = 4;

void SetWorld(int world) {
  // The open garden would be saved over the other world's.
  if (!GardenController::Instance()->Owner()->IsActive()) {
    // Typing 5 stores 1. The field goes on showing 5 until it is next enabled and reads WorldIdx
    // again.
    PlayerData::SetWorldIdx(std::clamp(world, 0, 1));
  }
}

void UnlockAllIngredients() {
  for (const std::string& name : LevelAssets::IngredientNames()) {
    PlayerData::UnlockIngredient(name, false, -1);
  }
}

void UnlockAllWands() {
  for (const Ref<Wand>& wand : MeshAssets::Instance()->wands) {
    PlayerData::UnlockWand(wand->Name());
  }
}

void SuperCheat() {
  GameManager::EnableSuperCheat = true;
  // Only a player at the start is moved: index 0 becomes 4, while 7 stays 7.
  if (PlayerData::SelectedLevelIdx() <= 0) {
    PlayerData::SetSelectedLevelIdx(kSuperCheatLevel);
  }
  // A main menu already on screen is closed and reopened, so that it opens with both changes in
  // place.
  if (CanvasController::GetPanel<UI_Main>()->Owner()->IsActive()) {
    CanvasController::ClosePanel(CanvasController::Panels::Main);
    CanvasController::Open(CanvasController::Panels::Main);
  }
}

}  // namespace

void DebugMenu::ClickedToggleActive() {
  DebugMenuBase::ClickedToggleActive();
  // Zero only when the menu is folded and allUIHidden is on, so unfolding it brings the screens
  // back.
  allUIGroup->alpha = !isActive && allUIHidden ? 0 : 1;
}

void DebugMenu::OnCreate() {
  DebugMenuBase::OnCreate();
  isHidden = true;
  RefreshTitles();
  ClickedToggleActive();
}

void DebugMenu::OnFrame() {
  if (!Input::KeyPressed(Key::H)) {
    return;
  }
  if (!banners) {
    // Searched for only on a key press, and only until it is found.
    banners = Scenes::FindObject("QNVBannersCanvas");
  }
  if (banners) {
    banners->SetActive(!banners->IsActive());
  }
}

void DebugMenu::CreateAllInputs() {
  // Must be set here: the base OnCreate goes on to call ClickedToggleActive, which writes to it.
  allUIGroup = CanvasController::Instance()->Owner()->GetOrAdd<CanvasGroup>();
  toggleHideMenu = CreateButton("", [this] { Flip(isHidden); });
  toggleHideAllUI = CreateButton("", [this] { Flip(allUIHidden); });
  CreateButton("Add Brewlet", [] { GardenController::Instance()->AddBrewlet(); });
  CreateInput("GardenWorldIdx", SetWorld, PlayerData::WorldIdx);
  CreateInput("CauldronLevel", PlayerData::SetCauldronLevel, PlayerData::CauldronLevel);
  CreateInput("Crystals", PlayerData::SetManaCrystals, PlayerData::ManaCrystals);
  CreateInput("Rocks", PlayerData::SetRocks, PlayerData::Rocks);
  CreateInput("Wood", PlayerData::SetWood, PlayerData::Wood);
  CreateButton("Unlock All Ingredients", UnlockAllIngredients);
  CreateButton("Unlock All Wands", UnlockAllWands);
  CreateButton("SuperCheat", SuperCheat);
  qualityLevel = CreateButton("", [this] { NextQualityLevel(); });
}

void DebugMenu::Flip(bool& setting) {
  setting = !setting;
  RefreshTitles();
}

void DebugMenu::NextQualityLevel() {
  // Steps up by one and wraps round: were kLowestQuality 2, the levels would run 0, 1, 2, 0.
  Device::SetQualityLevel((Device::QualityLevel() + 1) % (Device::kLowestQuality + 1));
  RefreshTitles();
}

// Writes to all three buttons, so it can run only after CreateAllInputs has made them.
void DebugMenu::RefreshTitles() {
  toggleHideMenu->SetTitle("Toggle Debug menu hidden: " + ToText(isHidden));
  toggleHideAllUI->SetTitle("Toggle All UI hidden: " + ToText(allUIHidden));
  qualityLevel->SetTitle("QualityLevel:" + ToText(Device::QualityLevel()));
}
