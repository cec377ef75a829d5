// The part of the journey "screens" that goes through the publisher's panels and the debug menu.

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/grid/garden_grid.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/wand/wand.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/garden_gestures.h"
#include "playtest/moves/videos.h"
#include "publisher/glue/call_activity.h"

namespace {

// Goes into the host settings and also sets the waits below, so the game and the checks keep to
// the same interval.
constexpr int kOfferSeconds = 8;

/// The entry of the debug menu whose title starts like this.
Ref<SceneObject> Entry(Player& player, const std::string& title) {
  // Titles are matched by their start and the first match wins, so a caller can leave off a
  // changing value at the end, or include it to check it too. Each active entry needs a label
  // beneath it.
  for (const Ref<SceneObject>& entry : FindActive("DebugMenu").at(0)->Children()) {
    if (entry->IsActive() && entry->GetInChildren<Label>()->Text().starts_with(title)) {
      return entry;
    }
  }
  player.Expect(false, "the debug menu to show " + title);
  return nullptr;
}

// Looks the entry up anew for each tap, as some titles change when they are tapped.
void TapEntry(Player& player, const std::string& title) {
  player.TapControl(Entry(player, title));
}

// One entry does both, so the caller has to know whether the menu is folded. PlayToolScreens
// unfolds it first, HideEverything leaves it folded, and CheatInTheGarden unfolds it again.
void FoldOrUnfold(Player& player) {
  TapEntry(player, "Toggle debug menu");
}

/// Types after what the field holds, as it has no way to select that.
void TypeInto(Player& player, const std::string& title, const std::string& keys) {
  // With 3 in the field, typing "7" makes 37, so what a caller should expect depends on the saved
  // value.
  player.TapControl(Entry(player, title)->FindChild("Input"));
  for (const char key : keys) {
    player.Type({key});
  }
  player.PressKey(Key::Enter);
}

float AlphaOf(Ref<SceneObject> object) {
  return object->Get<CanvasGroup>()->alpha;
}

// Tries both ways of staying in the game. Each round has to end with the time scale back at 1, or
// the next would start in a game that stands still.
void ThinkOfLeaving(Player& player) {
  for (const std::string wayBack : {"Continue", "Close"}) {
    player.PressKey(Key::Back);
    player.Wait(0.6);
    player.Expect(Clock::TimeScale() == 0, "the game to stand still behind the exit dialog");
    player.Shot("exit-dialog");
    player.TapControl("ExitPanel/" + wayBack);
    player.Expect(!IsShown("ExitPanel") && Clock::TimeScale() == 1, "the game to go on");
  }
}

// Has to be the last step of its launch, since the game is asked to quit.
void Leave(Player& player) {
  player.PressKey(Key::Back);
  player.TapControl("ExitPanel/Exit");
  player.Expect(Application::IsQuitRequested(), "the game to quit");
}

// Allows five seconds beyond the interval, 13 in all, before the offer counts as missing.
void AwaitOffer(Player& player) {
  player.WaitUntil(
      "the boost offer", [] { return IsShown("AutoPlaquePanel"); }, kOfferSeconds + 5);
}

void MeetTheOffer(Player& player) {
  // Ten seconds in the main menu are longer than the interval of eight, so an offer that ignored
  // the garden rule would have appeared by now.
  player.Wait(kOfferSeconds + 2);
  player.Expect(!IsShown("AutoPlaquePanel"), "no offer outside the garden");
  player.TapControl("Main/Garden");
  AwaitOffer(player);
  player.Expect(!IsShown("AutoPlaquePanel/Close"), "no close button at first");
  // The close button appears only after a delay, so the panel can't be closed before this wait.
  player.Wait(1.6);
  player.Shot("offer");
  player.TapControl("AutoPlaquePanel/Close");
  // Seven seconds is one short of the interval, so the next offer is not yet due. AwaitOffer then
  // catches it.
  player.Wait(kOfferSeconds - 1);
  player.Expect(!IsShown("AutoPlaquePanel") && !GardenGrid::IncreasedWorkSpeed(), "peace, and no boost");

  AwaitOffer(player);
  player.TapControl("AutoPlaquePanel/Watch");
  CloseVideoEarly(player);
  player.Expect(!GardenGrid::IncreasedWorkSpeed(), "no boost for half a video");
  // Closing the video early leaves the offer open, so it can be tapped again without waiting for
  // another.
  player.TapControl("AutoPlaquePanel/Watch");
  WatchVideo(player, "placeholder-video");
  player.Expect(!IsShown("AutoPlaquePanel") && GardenGrid::IncreasedWorkSpeed(), "the boost to start");
}

void SimulateAds(Player& player) {
  // Text that is not a number counts as 0 and fails the check.
  player.Expect(ParseInt(TextOf("Fps")).value_or(0) >= 59, "the frame counter to show the frame rate");
  player.TapControl("DebugButton");
  player.TapControl("DebugPanel/AdToggle");
  player.Wait(0.3);
  player.Shot("debug-panel");
  player.TapControl("DebugPanel/Close");
  player.Expect(ZNTOOL::CallActivity::IsAdDebug(), "ads to be simulated");
}

// Works out from the prepared save: crystals 1 and "25" make 125, rocks 2 and "3x4" make 234
// because the letter is dropped, and wood 3 and "7" make 37. World 5 is beyond the last, so it
// becomes index 1.
void TypeValues(Player& player) {
  TypeInto(player, "GardenWorldIdx", "5");
  player.Expect(PlayerData::WorldIdx() == 1, "the world to be the last one");
  player.TapControl(Entry(player, "GardenWorldIdx")->FindChild("Input"));
  // No Enter follows, so the world has to change with the key itself.
  player.PressKey(Key::Backspace);
  player.Expect(PlayerData::WorldIdx() == 0, "the first world again");

  TypeInto(player, "CauldronLevel", "1");
  TypeInto(player, "Crystals", "25");
  TypeInto(player, "Rocks", "3x4");
  TypeInto(player, "Wood", "7");
  player.Expect(PlayerData::CauldronLevel() == 1 && PlayerData::ManaCrystals() == 125 &&
                    PlayerData::Rocks() == 234 && PlayerData::Wood() == 37,
                "the typed numbers to be the player's");
}

void PressCheats(Player& player) {
  // Counted before any cheat is pressed, so that the check needs no fixed number of Brewlets.
  const size_t brewlets = PlayerData::GetSavedBrewlets()->brewlets.size();
  TapEntry(player, "Unlock All Ingredients");
  for (const std::string& name : LevelAssets::IngredientNames()) {
    player.Expect(PlayerData::IsIngredientUnlocked(name), name + " to be unlocked");
  }
  TapEntry(player, "Unlock All Wands");
  for (const Ref<Wand>& wand : MeshAssets::Instance()->wands) {
    player.Expect(PlayerData::IsWandUnlocked(wand->Name()), wand->Name() + " to be unlocked");
  }
  TapEntry(player, "Add Brewlet");
  player.Expect(PlayerData::GetSavedBrewlets()->brewlets.size() == brewlets + 1, "one more Brewlet");
  TapEntry(player, "SuperCheat");
  player.Expect(PlayerData::SelectedLevelIdx() == 4, "the fifth level to be selected");
  // Four presses go once round the levels, for example 2, 3, 0, 1, 2, which covers the step from 3
  // back to 0 and restores the first setting.
  for (int press = 0; press < 4; ++press) {
    const int next = (Device::QualityLevel() + 1) % 4;
    // The title carries the current level, so finding the entry also proves that its label kept up
    // with the last press.
    TapEntry(player, "QualityLevel:" + ToText(Device::QualityLevel()));
    player.Expect(Device::QualityLevel() == next, "the next quality level");
  }
}

void HideEverything(Player& player) {
  const Ref<SceneObject> screens = CanvasController::Instance()->Owner();
  TapEntry(player, "Toggle All UI hidden: False");
  // The screens are checked with the menu folded, and the menu must be unfolded again before its
  // next entry is tapped.
  FoldOrUnfold(player);
  player.Expect(AlphaOf(screens) == 0, "the game's screens to be faded out");
  player.Shot("all-ui-hidden");
  FoldOrUnfold(player);
  // The title now ends in "True", which shows that the first tap was taken in. This tap brings the
  // screens back.
  TapEntry(player, "Toggle All UI hidden: True");
  // Turns off the hiding of the folded menu, which is why its alpha is expected to be 1 after the
  // next fold.
  TapEntry(player, "Toggle Debug menu hidden: True");
  FoldOrUnfold(player);
  player.Expect(AlphaOf(screens) == 1 && AlphaOf(FindActive("DebugMenu").at(0)) == 1,
                "the screens and the folded menu to be seen");
  player.Shot("debug-menu-folded");
}

// TypeValues left the world at 0. The same field changed it from the main menu, but must not do so
// while a garden is open.
void CheatInTheGarden(Player& player) {
  EnterGarden(player);
  FoldOrUnfold(player);
  TypeInto(player, "GardenWorldIdx", "1");
  player.Expect(PlayerData::WorldIdx() == 0, "the open garden to keep its world");
}

}  // namespace

// Plays two launches, each on a wiped save: one as a player sees the game, without debug tools,
// and one with the debug menu switched on.
void PlayToolScreens(Journey& journey) {
  journey.WipeSave();
  journey.PrepareSave([] { PlayerData::SetSelectedLevelIdx(1); });
  // The pieces join to {"config": {"zdcp": 8}}, so the braces of both strings have to match up.
  WriteHostSettings(journey, R"({"config": {"zdcp": )" + ToText(kOfferSeconds) + "}}");
  journey.Launch([](Player& player) {
    WaitForMainMenu(player);
    player.Expect(!IsShown("DebugMenu") && !IsShown("DebugButton") && !IsShown("Fps"), "no debug tools");
    ThinkOfLeaving(player);
    MeetTheOffer(player);
    Leave(player);
  });

  journey.WipeSave();
  // Three different starting digits, so that a value typed into the wrong field would show in
  // TypeValues.
  journey.PrepareSave([] {
    PlayerData::SetManaCrystals(1);
    PlayerData::SetRocks(2);
    PlayerData::SetWood(3);
  });
  WriteHostSettings(journey, R"({"flags": {"ISDEBGMENU": true}})");
  journey.Launch([](Player& player) {
    WaitForMainMenu(player);
    player.Wait(1.5);
    SimulateAds(player);
    // Here the menu is active but transparent, whereas in the first launch it is not shown at all.
    // Hence the check of its alpha.
    player.Expect(AlphaOf(FindActive("DebugMenu").at(0)) == 0, "the debug menu to start out of sight");
    FoldOrUnfold(player);
    TypeValues(player);
    PressCheats(player);
    player.Shot("debug-menu");
    HideEverything(player);
    CheatInTheGarden(player);
  });
}
