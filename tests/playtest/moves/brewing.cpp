/*
 * Plays one level through the Player's pointer: Brew empties each shelf in turn, picks a wand if
 * the tray is open, waves it and watches the hatch. The steps share no state of their own; each
 * reads Level::Current() afresh or waits on a condition, so they have to run in the order of the
 * game. Stir and WaveWandUntilDone hold the pointer down while a small lambda moves it a bit
 * further on each call, until the game itself ends the gesture.
 */
#include "playtest/moves/brewing.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/liquid.h"
#include "level/wand/move_spoon.h"
#include "level/wand/wave_wand.h"
#include "playtest/moves/shelf.h"
#include "playtest/moves/stations.h"

namespace {

bool IsStirring() {
  return Level::Current()->wand->IsStirring();
}

// False also while the wand has no WaveWand component, so it can be polled before waving begins.
bool IsWaving() {
  const Ref<WaveWand> wave = Level::Current()->wand->Get<WaveWand>();
  return wave && wave->IsRunning();
}

/// What the bot will take from the open shelf, at most as many as the recipe asks for.
std::vector<Ref<IngredientBase>> ChooseFromShelf(const BrewPlan& plan) {
  std::vector<Ref<IngredientBase>> chosen;
  for (const std::string& name : plan.ingredients) {
    if (const Ref<IngredientBase> ingredient = FindOnShelf(name)) {
      chosen.push_back(ingredient);
    }
  }
  // None of the plan's names lie on this shelf, so whatever is unlocked there stands in for them.
  // An empty plan always ends up here.
  if (chosen.empty()) {
    chosen = IngredientsOnShelf();
    std::erase_if(chosen, [](Ref<IngredientBase> ingredient) { return !ingredient->IsUnlocked(); });
  }
  // Cuts from the end, so earlier names in the plan win: four found with three asked for keeps the
  // first three. With fewer found than asked for, all stay.
  chosen.resize(std::min(Count(chosen), Level::Current()->CurrentIngredientGroup()->ingredientsToAddCount));
  return chosen;
}

void PlayGroup(Player& player, const BrewPlan& plan) {
  player.WaitUntil("the shelf", IsShelfOpen);
  const Ref<Level> level = Level::Current();
  // Kept from before the first ingredient, since the index moves on during play. The wait at the
  // end compares against it, so that Brew's loop does not start on the same group twice.
  const int group = level->currentIngredientGroupIdx;
  const std::vector<Ref<IngredientBase>> chosen = ChooseFromShelf(plan);
  player.Expect(!chosen.empty(), "something to take from the shelf");
  player.Wait(0.5);
  ShotOfStep(player, plan.shot, Format("shelf-{0}", group + 1));

  for (int i = 0; i < Count(chosen); ++i) {
    // An empty name stays empty instead of turning into "-" and the ingredient. With the shot
    // "run", an ingredient named Rose gives "run-rose".
    const std::string shot = plan.shot.empty() ? "" : plan.shot + "-" + ToLower(chosen[i]->Name());
    WorkIngredient(player, chosen[i], shot, plan.manner);
    Stir(player, shot);
    if (IsAskedForMore()) {
      player.Wait(0.8);
      ShotOfStep(player, shot, "add-more");
      // Agrees only while another chosen ingredient is left: with three chosen, the answers are
      // yes, yes, no.
      AnswerAddMore(player, i + 1 < Count(chosen));
    }
  }
  player.WaitUntil("the shelf to leave", [&] { return level->currentIngredientGroupIdx > group; });
}

}  // namespace

void WaitForMainMenu(Player& player) {
  player.WaitUntil("the main menu", [] { return IsShown("Main/Start"); });
  if (IsShown("CauldronReward")) {
    player.Wait(2);
    player.Shot("new-cauldron");
    player.TapControl("CauldronReward/Collect");
  }
  player.WaitUntil("the start button", [] { return static_cast<bool>(FindTappable("Main/Start")); });
}

void StartLevel(Player& player) {
  player.TapControl("Main/Start");
  player.WaitUntil("the first shelf", IsShelfOpen);
}

int Brew(Player& player, const BrewPlan& plan) {
  player.WaitUntil("the first shelf", IsShelfOpen);
  const Ref<Level> level = Level::Current();
  // Ends when the level has no current group left. PlayGroup returns only after the group index
  // has risen, which is what moves this loop forward.
  while (level->CurrentIngredientGroup()) {
    PlayGroup(player, plan);
  }
  if (IsWandTrayOpen()) {
    player.Wait(0.8);
    ShotOfStep(player, plan.shot, "wands");
    ChooseWand(player, plan.wand);
  }
  WaveWandUntilDone(player, plan.shot);
  WatchHatch(player, plan.shot);
  return level->savedBrewletId;
}

void Stir(Player& player, const std::string& shot) {
  constexpr float kRadius = 2.8f;
  constexpr float kRadiansPerFrame = 0.14f;
  // Starts with the pointer up, whatever the step before left it doing, so that the press below is
  // a new one.
  player.Release();
  player.WaitUntil("the stirring wand", IsStirring);
  ShotOfStep(player, shot, "afloat");

  float angle = 0;
  const auto onCircle = [&angle] {
    // Worked out anew on each call, so the circle stays around the liquid on screen even if the
    // view shifts.
    const Vec3 middle = Level::Current()->liquid->Owner()->Position();
    return PixelOf(middle + Vec3(std::cos(angle), 0, std::sin(angle)) * kRadius);
  };
  const auto goRound = [&] {
    angle += kRadiansPerFrame;
    player.MoveTo(onCircle());
  };
  player.Press(onCircle());
  // The angle passes three pi, about 9.42, after 68 steps of 0.14, or one and a half turns. The
  // picture is thus taken in mid-stir, unless stirring ends sooner.
  player.KeepOn("stirring", goRound, [&] { return angle > 3 * kPi || !IsStirring(); });
  ShotOfStep(player, shot, "stirred");
  player.KeepOn("stirring", goRound, [] { return !IsStirring(); });
  player.Release();
}

bool IsAskedForMore() {
  return IsShown("AddMoreIngredients");
}

void AnswerAddMore(Player& player, bool addMore) {
  player.TapControl(addMore ? "AddMoreIngredients/Confirm" : "AddMoreIngredients/Cancel");
  player.WaitUntil("the question to close", [] { return !IsAskedForMore(); });
}

void WaveWandUntilDone(Player& player, const std::string& shot) {
  player.WaitUntil("the wand to be ready", IsWaving);
  player.Wait(1);
  ShotOfStep(player, shot, "wand-ready");

  float angle = 0;
  const auto wave = [&] {
    angle += 0.12f;
    // Sways between 0.46 and 0.54 of the screen's width at a fixed height; one full sway takes
    // about 52 calls.
    player.MoveTo(PixelAt(0.5f + 0.04f * std::sin(angle), 0.35f));
  };
  const auto hasTappedTwice = [] { return static_cast<bool>(Level::Current()->wandBubblesSecondTap); };
  player.Press(PixelAt(0.5f, 0.35f));
  player.KeepOn("waving", wave, hasTappedTwice);
  player.Wait(0.15);
  ShotOfStep(player, shot, "wave");
  player.KeepOn("waving", wave, [] { return !IsWaving(); });
  player.Release();
}

void WatchHatch(Player& player, const std::string& shot) {
  player.Wait(1.8);
  ShotOfStep(player, shot, "smoke");
  player.WaitUntil("the hatch", [] { return Level::Current()->prizeAnim->Owner()->IsActive(); });
  player.Wait(0.6);
  ShotOfStep(player, shot, "leap");
  player.Wait(1.6);
  ShotOfStep(player, shot, "hatched");
  player.WaitUntil("the game-over popup", [] { return IsShown("GameOver"); });
}

void SpinHatchedBrewlet(Player& player) {
  const Ref<SceneObject> brewlet = Level::Current()->prizeAnim->Owner();
  const Vec3 facing = brewlet->Forward();
  // Across its body, clear of the buttons below it.
  const Vec2 middle = PixelOf(brewlet->Position() + Vec3(0, 0.5f, 0));
  // Three tenths of the screen's width to each side: on a screen 1000 pixels wide the swipe covers
  // 600.
  const Vec2 reach(PixelAt(0.3f, 0).x, 0);
  // A control under either end could take the swipe in place of the Brewlet.
  player.Expect(!Ui::TapTargetAt(middle - reach) && !Ui::TapTargetAt(middle + reach), "room to swipe");
  player.Drag(middle - reach, middle + reach, 0.5);
  player.Wait(0.5);
  const float turned = SignedAngle(facing, brewlet->Forward(), kUp);
  player.Say(Format("turned the Brewlet by {0} degrees", std::lround(turned)));
  // Only the size of the turn counts here, while the line above reports its sign as well.
  player.Expect(std::abs(turned) > 45, "the Brewlet to turn with the swipe");
}

void PassGameOver(Player& player) {
  // Taken before the tap, because the wait below relies on this reference turning empty once the
  // finished level is gone.
  const Ref<Level> won = Level::Current();
  player.TapControl("GameOver/Next");
  player.WaitUntil("the next level", [won] { return !won; });
  player.WaitUntil("the screen to clear", [] { return !IsShown("FadeToBlack"); });
}
