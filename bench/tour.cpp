/*
 * Leads the bot through the game and names a stage for the meter before each piece of play, so
 * that the frames of the moves that follow count under that name. The four visits each start from
 * the main menu and lead back to it, which lets TakeTour chain them. Openings and loads have
 * stages of their own, to keep their hitches out of the studied ones.
 */
#include "tour.h"

#include "foundation/save/player_data.h"
#include "garden/garden_controller.h"
#include "level/content/level_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "meter.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/garden_gestures.h"
#include "playtest/moves/shelf.h"

namespace {

using Pace = Meter::Pace;

// The stage name also goes to the moves WorkIngredient and Stir. The pace applies to the work at
// the station, not to the stir after it.
struct Step {
  const char* ingredient;
  const char* stage;
  Pace pace = Pace::Glance;
};

/// It fills the last level, and hatches a fully dressed Brewlet.
constexpr Step kRecipe[] = {
    {"Carrot", "cutting", Pace::Study}, {"BerrySyrup", "pouring"},        {"SkyDust", "scooping"},
    {"Honeycomb", "melting"},           {"Shell", "mortar", Pace::Study}, {"Parsnip", "grating"},
};

void Open(Player& player, const std::string& screen) {
  player.TapControl("Main/" + screen);
  player.WaitUntil(screen + " to open", [&] { return static_cast<bool>(FindTappable(screen + "/Close")); });
  player.Wait(0.5);
}

void Close(Player& player, const std::string& screen) {
  player.TapControl(screen + "/Close");
  WaitForMainMenu(player);
}

void VisitMenus(Player& player, Meter& meter) {
  meter.Enter("menu", Pace::Study);
  player.Wait(2);
  player.Shot("menu");
  meter.Enter("popups");
  for (const char* screen : {"Settings", "LevelSelect"}) {
    Open(player, screen);
    Close(player, screen);
  }
}

void VisitBestiary(Player& player, Meter& meter) {
  meter.Enter("bestiary_opening");
  Open(player, "Beastiary");
  player.TapControl("PageSelect/5");
  player.Wait(0.5);
  meter.Enter("bestiary", Pace::Study);
  for (int swipe = 0; swipe < 3; ++swipe) {
    player.Drag(PixelAt(0.5f, 0.3f), PixelAt(0.5f, 0.65f), 0.3);
    player.Wait(0.7);
  }
  player.Shot("bestiary");
  meter.Enter("popups");
  Close(player, "Beastiary");
}

void VisitGarden(Player& player, Meter& meter) {
  meter.Enter("garden_opening");
  OpenGardenZoomedOut(player);
  meter.Enter("garden", Pace::Study);
  // Fixed before the wait begins, so the condition below compares with one moment, three of the
  // player's seconds from here.
  const double end = player.SecondsPlayed() + 3;
  WaitInGarden(player, "time to pass", [&] { return player.SecondsPlayed() >= end; });
  player.Shot("garden");
  meter.Enter("saving");
  // This work happens between frames, where the meter's step would not see it, so it is timed by
  // hand. The return of focus below is left out.
  meter.TimeAsLogic([&player] { player.RunningGame().Handle(WindowEvent::FocusLost); });
  player.RunningGame().Handle(WindowEvent::FocusGained);
  LeaveGarden(player);
}

void AddIngredient(Player& player, Meter& meter, const Step& step) {
  meter.Enter("shelf");
  // The shelf may still be closed or lack the ingredient, and the lookup below counts on finding
  // it.
  player.WaitUntil(step.ingredient, [&] { return IsShelfOpen() && FindOnShelf(step.ingredient); });
  player.Wait(0.5);
  const Ref<IngredientBase> ingredient = FindOnShelf(step.ingredient);
  BringIntoView(player, ingredient->Owner());
  meter.Enter(step.stage, step.pace);
  WorkIngredient(player, ingredient, step.stage);

  // The last stir has the fullest pot.
  const bool isLast = &step == std::end(kRecipe) - 1;
  // `isLast` compares addresses, so `step` must be a reference into kRecipe and not a copy. The
  // sixth step, Parsnip, has its stir studied; the other five share one stage.
  meter.Enter(isLast ? "stir" : "earlier_stirs", isLast ? Pace::Study : Pace::Glance);
  Stir(player, step.stage);
  // Back to the shelf before the question about more, so that its frames do not count as stirring.
  meter.Enter("shelf");
  if (IsAskedForMore()) {
    AnswerAddMore(player, true);
  }
}

void BrewAtEveryStation(Player& player, Meter& meter) {
  meter.Enter("shelf");
  StartLevel(player);
  for (const Step& step : kRecipe) {
    AddIngredient(player, meter, step);
  }
  meter.Enter("wand");
  player.WaitUntil("the wand tray", IsWandTrayOpen);
  ChooseWand(player);
  WaveWandUntilDone(player);
  meter.Enter("hatch", Pace::Study);
  WatchHatch(player, "hatch");

  meter.Enter("game_over");
  player.Wait(2);
  player.Shot("game-over");
  // The next tour is to play the same level, which the game would not offer again until all are won.
  PlayerData::SetSelectedLevelIdx(LevelAssets::GetAmountOfLevels() - 1);
  meter.Enter("level_load");
  PassGameOver(player);
  LeaveGarden(player);
}

}  // namespace

void TakeTour(Player& player, Meter& meter) {
  VisitMenus(player, meter);
  VisitBestiary(player, meter);
  VisitGarden(player, meter);
  BrewAtEveryStation(player, meter);
}

void OpenGardenZoomedOut(Player& player) {
  constexpr float kFarthest = 40;
  EnterGarden(player);
  ZoomTo(player, kFarthest);
  const GardenGrid& grid = Garden().grid;
  // Half of GridMax is the middle cell, so the view is centred on the garden.
  LookAt(player, grid.GridPosToWorld(grid.GridMax() / 2));
}
