/*
 * Plays the game one small step at a time, choosing each step from what is on the screen at that
 * moment. PlayOn first clears whatever covers the game, then leaves a menu, and during a level
 * hands over to BrewOn, which picks one brewing action from the level's state. PlayOnUntil repeats
 * this through Attempt, which turns a failed step into text, so a run ends in failure when time
 * runs out or the game itself has faulted.
 */
#include "playtest/moves/playing_on.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "foundation/screens/canvas_controller.h"
#include "level/flow/level.h"
#include "level/ingredients/stations/station_ingredient.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wave_wand.h"
#include "playtest/moves/brewing.h"
#include "playtest/moves/shelf.h"
#include "playtest/moves/station_techniques.h"
#include "support/pick.h"

namespace {

/// Enough for the longest recipe, several times over.
constexpr double kBrewPatience = 600;
constexpr double kIdleSeconds = 0.25;

/// What may be in front of the game, frontmost first.
const std::vector<std::string> kPages = {"PlaceholderVideo", "PrivacyNotice", "AgreementNotice", "ExitPanel",
                                         "AutoPlaquePanel"};

// A page from kPages wins over any popup, and among active popups the last in the canvas's list
// wins. AddMoreIngredients is left out because BrewOn answers it as part of the brew; if it
// counted as a cover, PlayOn would never get that far.
Ref<SceneObject> FrontPage() {
  for (const std::string& name : kPages) {
    if (IsShown(name)) {
      return FindActive(name).front();
    }
  }
  const Ref<CanvasController> canvas = CanvasController::ExistingInstance();
  Ref<SceneObject> front;
  for (const Ref<SceneObject>& popup : canvas ? canvas->popups : std::vector<Ref<SceneObject>>()) {
    if (popup->IsActive() && popup->Name() != "AddMoreIngredients") {
      front = popup;
    }
  }
  return front;
}

/// Popups may lie over one another, so this takes whichever control can be reached.
void GetPastPage(Player& player) {
  std::vector<Ref<SceneObject>> controls = AllTappable();
  // The random pick below must not land on a control named Exit. A video is waited out even when
  // it has a control to press.
  std::erase_if(controls, [](Ref<SceneObject> control) { return control->Name() == "Exit"; });
  if (controls.empty() || IsShown("PlaceholderVideo")) {
    player.Wait(kIdleSeconds);
    return;
  }
  // Close is preferred by its exact name. Failing that the choice is random, so a control that
  // leads nowhere is not pressed on every try.
  const auto close = std::ranges::find(controls, "Close", &SceneObject::Name);
  player.Tap(*TapPointOf(close == controls.end() ? Pick(player.Chance(), controls) : *close));
  player.Wait(kIdleSeconds);
}

// True means that a tap was sent, not that the game reacted to it.
bool TapIfThere(Player& player, const std::string& path) {
  const std::optional<Vec2> point = TapPointOf(FindTappable(path));
  if (point) {
    player.Tap(*point);
  }
  return point.has_value();
}

// Null also while a station is between two steps and does not await the player; BrewOn then tries
// its other branches.
Ref<StationIngredient> StationInUse() {
  for (const Ref<StationIngredient>& station : Scenes::FindAll<StationIngredient>()) {
    if (!station->IsDone() && station->AwaitsPlayer()) {
      return station;
    }
  }
  return nullptr;
}

void TakeFromShelf(Player& player) {
  std::vector<Ref<IngredientBase>> ingredients = IngredientsOnShelf();
  // In about three calls of ten, locked ingredients stay in the draw if a video or the crystals at
  // hand can unlock them. With 50 crystals a price of 50 stays and 51 goes.
  const bool shops = player.Chance().Value() < 0.3f;
  std::erase_if(ingredients, [shops](Ref<IngredientBase> each) {
    const bool isOnOffer = each->isUnlockWithRV ||
                           (each->isPurchasable && each->crystalPurchasePrice <= PlayerData::ManaCrystals());
    return !each->IsUnlocked() && !(shops && isOnOffer);
  });
  player.Expect(!ingredients.empty(), "something to take from the shelf");
  WorkIngredient(player, Pick(player.Chance(), ingredients));
}

// Needs a current level with a wand, which is why PlayOn calls it only while Ingame is on show.
// The first branch that fits wins, so a waiting station is served before anything else. The wand
// may lack a WaveWand, hence the null test.
void BrewOn(Player& player) {
  const Ref<Level> level = Level::Current();
  const Ref<WaveWand> wave = level->wand->Get<WaveWand>();
  if (const Ref<StationIngredient> station = StationInUse()) {
    WorkStation(player, station, "", Manner::Neat);
  } else if (level->wand->IsStirring()) {
    Stir(player);
  } else if (IsAskedForMore()) {
    AnswerAddMore(player, player.Chance().Value() < 0.6f);
  } else if (IsShelfOpen()) {
    TakeFromShelf(player);
  } else if (IsWandTrayOpen()) {
    ChooseWand(player);
  } else if (wave && wave->IsRunning()) {
    WaveWandUntilDone(player);
  } else {
    player.Wait(kIdleSeconds);
  }
}

std::string DescribeControls() {
  std::vector<std::string> paths;
  for (const Ref<SceneObject>& control : AllTappable()) {
    paths.push_back(control->Path());
  }
  return Join(paths, ", ");
}

}  // namespace

bool IsGameCovered() {
  return static_cast<bool>(FrontPage());
}

std::string ToastText() {
  return TextOf("(singleton)HintPanel/Image");
}

void PlayOn(Player& player) {
  // An earlier step that failed may have left the pointer down.
  player.Release();
  if (IsGameCovered()) {
    GetPastPage(player);
    return;
  }
  // The chain stops at the first control found, so one call taps at most one of them.
  const bool tapped = TapIfThere(player, "Main/Start") || TapIfThere(player, "LevelSelect/Close") ||
                      TapIfThere(player, "Panels/Garden/Back");
  if (!tapped && IsShown("Ingame")) {
    BrewOn(player);
  } else {
    player.Wait(kIdleSeconds);
  }
}

std::string Attempt(const Action& move) {
  try {
    move();
  } catch (const Stuck& stuck) {
    // With a fault on record, Stuck is probably only its symptom, so it goes on up instead of
    // becoming a trouble to retry.
    if (Faults::Count() > 0) {
      throw;
    }
    return stuck.what();
  } catch (const EngineFault& vanished) {
    // Thrown by the move's own use of something that has gone; the game's faults never get this far.
    return vanished.what();
  }
  return "";
}

// The condition is tested before the first step, so nothing is played if it already holds. The
// deadline is checked only between steps, so a long step can overrun it.
void PlayOnUntil(Player& player, const std::string& what, const Player::Condition& condition) {
  const double deadline = player.SecondsPlayed() + kBrewPatience;
  std::string lastTrouble;
  while (!condition()) {
    if (player.SecondsPlayed() > deadline) {
      throw Stuck(Format("the game stalled before {0}. Last trouble: {1}. Controls: {2}", what, lastTrouble,
                         DescribeControls()));
    }
    if (const std::string trouble = Attempt([&] { PlayOn(player); }); !trouble.empty()) {
      lastTrouble = trouble;
      // A step can fail without using any play time. Without this wait, such failures could repeat
      // while the deadline came no nearer.
      player.Wait(kIdleSeconds);
    }
  }
}

void FinishABrew(Player& player) {
  // Each stage has its own 600 seconds.
  PlayOnUntil(player, "a level", [] { return IsShown("Ingame"); });
  PlayOnUntil(player, "the end of the brew", [] { return IsShown("GameOver"); });
}
