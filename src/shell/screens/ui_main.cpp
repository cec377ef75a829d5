/*
 * Runs the main menu, where a click either closes the menu and leads elsewhere or opens a popup
 * over it. Start, settings, garden and beastiary also raise the ad panel's count through
 * HideFloatingAd, while level select does not. Whenever the menu is enabled it reads the selected
 * level, the current level and the save, so these have to be up to date before it opens.
 */
#include "shell/screens/ui_main.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/ui_fade_to_black.h"
#include "garden/garden_controller.h"
#include "level/flow/level.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "shell/game/game_manager.h"

namespace {

/// The screen that the player comes back from takes the request back.
void HideFloatingAd() {
  const Ref<ZNTOOL::YuansHTPanel> panel = ZNTOOL::YuansHTPanel::Instance();
  ++panel->htNumber;
  // Only a count of exactly 0 passes true: from -1 the count becomes 0 and gives true, from 0 it
  // becomes 1 and gives false.
  panel->SetHT(panel->htNumber == 0);
}

void OpenOverMenu(CanvasController::Popups popup) {
  CanvasController::Open(popup);
  HideFloatingAd();
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

}  // namespace

void UI_Main::Describe(Fields& fields) {
  UI_Panel::Describe(fields);
  fields.Value("gardenButton", gardenButton);
  fields.Value("beastiaryButton", beastiaryButton);
  fields.Value("beastiaryNewTag", beastiaryNewTag);
  fields.Message("ClickedStartLevel", &UI_Main::ClickedStartLevel);
  fields.Message("ClickedSettings", &UI_Main::ClickedSettings);
  fields.Message("ClickedLevelSelect", &UI_Main::ClickedLevelSelect);
  fields.Message("ClickedGarden", &UI_Main::ClickedGarden);
  fields.Message("ClickedBeastiary", &UI_Main::ClickedBeastiary);
}

void UI_Main::ClickedStartLevel() {
  Close([] { GameManager::Instance()->StartLevel(); });
  HideFloatingAd();
}

void UI_Main::ClickedSettings() {
  OpenOverMenu(CanvasController::Popups::Settings);
}

void UI_Main::ClickedLevelSelect() {
  Close();
  CanvasController::Open(CanvasController::Panels::LevelSelect);
}

void UI_Main::ClickedGarden() {
  // The menu closes and the garden appears together in the fade's callback; the ad count and the
  // click sound are not held back for it.
  UI_FadeToBlack::Fade(WhileAlive([this] {
    Close();
    GardenController::Instance()->Show();
  }));
  HideFloatingAd();
  ZNTOOL::AudioManager::OpenAudio(AudioType::click_btn);
}

void UI_Main::ClickedBeastiary() {
  OpenOverMenu(CanvasController::Popups::Beastiary);
}

bool UI_Main::ShouldShowBeastiaryNew() {
  // With no saved Brewlets this is false, which hides the tag.
  return std::ranges::any_of(PlayerData::GetSavedBrewlets()->brewlets, [](const auto& brewlet) {
    return PlayerData::ShouldShowAsNewInBeastiary(brewlet->ingredients);
  });
}

void UI_Main::ToggleBeastiaryNewTag() {
  beastiaryNewTag->SetActive(ShouldShowBeastiaryNew());
}

// The menu is simply there: it skips the opening animation and sound of other screens.
void UI_Main::OnEnable() {
  const int levelIdx = PlayerData::SelectedLevelIdx();
  const Ref<Level> level = Level::Current();
  // There may be no current level yet. The reward popup opens on every return to the menu until
  // the save records the cauldron for this level.
  if (level && level->tempUnlockCauldron && !PlayerData::HasLevelUnlockedCauldron(levelIdx)) {
    CanvasController::Open(CanvasController::Popups::CauldronReward);
  }
  // At index 0, the first level, both buttons are hidden and the tag is left untouched.
  gardenButton->SetActive(levelIdx != 0);
  beastiaryButton->SetActive(levelIdx != 0);
  if (levelIdx != 0) {
    ToggleBeastiaryNewTag();
  }
}
