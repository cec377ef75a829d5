// Opens, uses and closes every screen that a player can reach.

#include <algorithm>
#include <map>

#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/audio/audio_save.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/gardening.h"
#include "playtest/moves/prepared_saves.h"

namespace {

/// How many Brewlets of three ingredients the player starts with.
constexpr int kShortBrews = 5;

// Gives the menu and the bestiary something to show before the first launch. The selected level is
// index 1, the second level, so choosing level 3 later is a real change.
void PrepareSomeProgress() {
  SaveBrew(1, 3, 0);
  // The five picks, 0 to 4, are the names that BrowseBestiary counts on the page it opens at. The
  // brew saved above the loop is not expected among them.
  for (int pick = 0; pick < kShortBrews; ++pick) {
    SaveBrew(pick, 1, pick == 2 ? 1 : 0);
  }
  PlayerData::SetSelectedLevelIdx(1);
  PlayerData::SetManaCrystals(120);
  PlayerData::SaveBrewletsToDisk();
  // Switches that a damaged save holds apart, or out of range.
  PlayerData::SetMusicEnabled(false);
  Preferences::SetInt("HapticsEnabled", 2);
}

// The name serves twice: "Settings" taps Main/Settings and then waits until Settings/Close can be
// tapped. A screen has to follow this naming to be opened here, and without the wait the caller
// would act on a screen that is still opening.
void Open(Player& player, const std::string& screen) {
  player.TapControl("Main/" + screen);
  player.WaitUntil(screen + " to open", [&] { return static_cast<bool>(FindTappable(screen + "/Close")); });
}

// Ends by waiting for the main menu, so it fits only screens from which closing leads back there.
void Close(Player& player, const std::string& screen) {
  player.TapControl(screen + "/Close");
  WaitForMainMenu(player);
}

// Has to be the first step of a launch, as the preloader must still be up after two seconds for
// its status to be read.
void WatchStartUp(Player& player) {
  player.Wait(2);
  player.Expect(TextOf("Preloader/Status").starts_with("加载中"), "the preloader to say that it is loading");
  player.Shot("preloader");
  WaitForMainMenu(player);
  player.Wait(1);
  player.Shot("main-menu");
}

/// Whether a settings row shows its option as on. Its badge and its switch must agree.
bool ShowsOn(Player& player, const std::string& option) {
  const std::string row = "Settings/" + option;
  // Lit means fully opaque: an alpha of 0.9 would count as off, and so disagree with a switch that
  // is on.
  const bool lit = FindActive(row + "/Badge/Icon").at(0)->Get<Image>()->GetColor().a == 1;
  const bool on = FindActive(row + "/Switch").at(0)->Get<Image>()->GetSprite()->Name() == "kit/SwitchOn";
  player.Expect(lit == on, "the badge and the switch of " + option + " to agree");
  return on;
}

void SwitchEverythingOff(Player& player) {
  Open(player, "Settings");
  player.Shot("settings");
  // Taken before the first tap, so that each row is compared with the state in which the screen
  // was opened. The save was prepared with odd values, so the game is asked what is on.
  const std::map<std::string, bool> controls = {
      {"Music", AudioSave::GetAudio(ZNTOOL::MusicType::bgm)},
      {"Sound", AudioSave::GetAudio(ZNTOOL::MusicType::sound)},
      {"Vibration", QuillfernExtension::HapticFeedbackController::CurrentlyActive()}};
  for (const auto& [option, isOn] : controls) {
    player.Expect(ShowsOn(player, option) == isOn, option + " to show how it stands");
    // Rows that start off are left alone, since the aim is to end with each one off.
    if (isOn) {
      player.TapControl("Settings/" + option);
    }
  }
  player.Wait(0.5);
  for (const auto& [option, isOn] : controls) {
    player.Expect(!ShowsOn(player, option), option + " to show that it is off");
  }
  // Asks the controller itself and not just the row. For music and sound, FindAllAsItWasLeft does
  // this after a restart.
  player.Expect(!QuillfernExtension::HapticFeedbackController::CurrentlyActive(), "haptics to be off");
  player.Shot("settings-off");
  // Each name gives the link, the picture and the notice: "Privacy" taps Settings/Privacy, is shot
  // as "privacy" and is left by PrivacyNotice/Done.
  for (const std::string link : {"Privacy", "Agreement"}) {
    player.TapControl("Settings/" + link);
    player.Wait(0.5);
    player.Shot(ToLower(link));
    player.TapControl(link + "Notice/Done");
  }
  Close(player, "Settings");
}

void ChooseLevel(Player& player, int number) {
  Open(player, "LevelSelect");
  // The first visit leaves without choosing, to show that the screen can be left and opened again.
  Close(player, "LevelSelect");
  Open(player, "LevelSelect");
  player.Shot("level-select");
  // `number` counts from 1 and the cells from 0, so level 3 is the cell at index 2. This needs the
  // cells to be found in level order.
  player.TapControl(FindActive("LevelSelect/Level").at(number - 1));
  WaitForMainMenu(player);
  player.Expect(Contains(TextOf("Main/Start"), ToText(number)), "the menu to offer the chosen level");
  player.Shot("chosen-level");
}

// Counts just the cells that are active at the moment, so the result changes as the list scrolls.
auto CountNamedCells() {
  return std::ranges::count_if(FindActive("Cell/Name"),
                               [](Ref<SceneObject> name) { return name->Get<Label>()->Text() != "???"; });
}

// Needs a save with something new in the bestiary, and uses that state up: at the end the tag is
// gone and page 5 is selected. FindAllAsItWasLeft relies on both.
void BrowseBestiary(Player& player) {
  player.Expect(IsShown("Main/Beastiary/NewTag"), "a tag on the bestiary's button");
  Open(player, "Beastiary");
  player.Expect(IsShown("Cell/NewTag"), "a tag on a Brewlet that is new");
  player.Shot("bestiary");

  player.Expect(CountNamedCells() == kShortBrews, "a name for each Brewlet that was brewed");
  player.Drag(PixelAt(0.5f, 0.3f), PixelAt(0.5f, 0.65f), 0.15);
  // Lets the list come to rest before the names are counted again.
  player.Wait(1.5);
  player.Expect(CountNamedCells() == 0, "the cells to move on to unknown Brewlets");
  player.Shot("bestiary-scrolled");

  // The page's number is also the number of ingredients, so page 4 must show a Slot4. Page 5 comes
  // last because the next launch expects to find it selected.
  for (const std::string page : {"4", "5"}) {
    player.TapControl("PageSelect/" + page);
    player.Wait(0.5);
    player.Expect(IsShown("Cell/Slot" + page), "that many ingredients in a cell");
    player.Shot("bestiary-page-" + page);
  }
  Close(player, "Beastiary");
  player.Expect(!IsShown("Main/Beastiary/NewTag"), "no tag once everything has been seen");
}

// Runs in a launch of its own, so that what it finds was kept across a restart.
void FindAllAsItWasLeft(Player& player) {
  WaitForMainMenu(player);
  player.Expect(
      !AudioSave::GetAudio(ZNTOOL::MusicType::bgm) && !AudioSave::GetAudio(ZNTOOL::MusicType::sound),
      "music and sound to stay off");
  player.Expect(!IsShown("Main/Beastiary/NewTag"), "the bestiary to stay seen");
  Open(player, "Beastiary");
  player.Expect(IsShown("PageSelect/5/Selected"), "the bestiary to open at its last page");
}

/// A new cauldron, the level's display, the question whether to add more, and the game over.
void BrewThroughTheLevelsScreens(Player& player) {
  constexpr int kLevelWithACauldron = 10;
  WaitForMainMenu(player);
  ChooseLevel(player, kLevelWithACauldron);
  // Checked before the level starts: choosing the level must be enough to get the cauldron.
  player.Expect(PlayerData::CauldronLevel() == 1, "the new cauldron to have been collected");
  StartLevel(player);
  Brew(player, {.ingredients = {"Dewberry", "MintLeaf", "Acorn", "Feather"}, .shot = "level"});
  player.Wait(2);
  player.Shot("game-over");
  PassGameOver(player);
}

/// The garden's screen and bar, its way to the bestiary, and the rewards of a chest and a building.
void TendThroughTheGardensScreens(Player& player) {
  WaitForGarden(player);
  player.Wait(1);
  player.Shot("garden");
  // Open and Close work through the main menu, so the garden's bestiary is opened and closed by
  // its own taps.
  TapGardenButton(player, "Beastiary");
  player.TapControl("Beastiary/Close");

  const LevelAssets& assets = *LevelAssets::Instance();
  // The first entry of each loot table is read from the assets, so the goal follows the content
  // when that changes.
  const std::string fromChest = assets.GetIngredientLoot(1).at(0).name;
  const std::string fromBuilding = assets.GetBuildingLoot(1, BuildingType::treeWithSwing).at(0).name;
  const auto hasBoth = [&] {
    return PlayerData::IsIngredientUnlocked(fromChest) && PlayerData::IsIngredientUnlocked(fromBuilding);
  };
  TendGarden(player, "the rewards of a chest and of a building", hasBoth, 600);
  LeaveGarden(player);
}

}  // namespace

// The launches build on one save and can't be reordered: the second checks what the first left
// behind.
void PlayScreens(Journey& journey) {
  // What the bestiary and the menu show depends on all that was ever brewed, so this starts afresh.
  journey.WipeSave();
  journey.PrepareSave(PrepareSomeProgress);
  journey.Launch([](Player& player) {
    WatchStartUp(player);
    SwitchEverythingOff(player);
    BrowseBestiary(player);
    ChooseLevel(player, 3);
  });
  journey.Launch(FindAllAsItWasLeft);
  journey.Launch([](Player& player) {
    BrewThroughTheLevelsScreens(player);
    TendThroughTheGardensScreens(player);
  });
  // Comes last because it begins by wiping the save that the launches above share.
  PlayToolScreens(journey);
}
