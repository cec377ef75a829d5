/*
 * Plays a new player's first two brews over two launches of the game. The first launch notes the
 * crystals held and the id of the hatched Brewlet, then ends without a normal exit. The second
 * reads those notes back, compares them with what the save kept, and brews again with another
 * recipe and wand. The launches therefore have to run in this order, on a save that was wiped
 * beforehand.
 */
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "foundation/save/player_data.h"
#include "level/creature/brewlet_images.h"
#include "level/creature/prize_body.h"
#include "level/flow/level.h"
#include "playtest/journeys/journeys.h"
#include "playtest/moves/brewing.h"

namespace {

const std::vector<std::string> kFirstRecipe = {"Dewberry", "Acorn"};
const std::vector<std::string> kSecondRecipe = {"Dewberry", "MintLeaf", "Feather"};

/// The icon must show something, on a clear ground.
void ExpectIcon(Player& player, int brewletId) {
  // A failed read is handed on as empty text, so that it shows up in the expectation below. The
  // lines after that dereference the icon, and so count on Expect not to return when its test
  // fails.
  const std::optional<Bitmap> icon =
      Bitmap::FromPng(Files::Read(BrewletImages::IconPath(brewletId)).value_or(""));
  player.Expect(icon.has_value(), "an icon file");
  // Fully opaque pixels must make up more than an eighth of the icon, over 8192 of them at 256 by
  // 256.
  const auto solid = std::ranges::count_if(icon->Pixels(), [](Pixel pixel) { return pixel.a == 255; });
  player.Expect(solid > std::ssize(icon->Pixels()) / 8 && icon->At(0, 0).a == 0, "a Brewlet in the icon");
}

void ExpectSaved(Player& player, int brewletId, const std::vector<std::string>& recipe) {
  const auto saved = PlayerData::GetSavedBrewlet(brewletId);
  // Whole lists are compared, so the ingredients must also be in the order of the recipe.
  player.Expect(saved && saved->ingredients == recipe, "a saved Brewlet of " + Join(recipe, ", "));
  player.Expect(!saved->firstName.empty() && !saved->name.empty(), "the Brewlet to have a name");
  ExpectIcon(player, brewletId);
}

/// Ends in a power cut, which must lose nothing of a Brewlet that has hatched.
void BrewFirst(Player& player) {
  player.Wait(1.5);
  player.Shot("preloader");
  WaitForMainMenu(player);
  player.Wait(1);
  player.Shot("main-menu");
  // Noted before the brew, so that the next launch can work out what the brew paid.
  player.Notes().Set("crystals", PlayerData::ManaCrystals());

  StartLevel(player);
  const int id = Brew(player, {.ingredients = kFirstRecipe, .wand = "StarWand", .shot = "first"});
  const Ref<PrizeBody> prize = Level::Current()->prize;
  player.Expect(prize && prize->Name() == "Puff", "the body that a dewberry gives");
  player.Expect(prize->location == std::vector{PrizeFeatureLocation::Horns}, "the horns that an acorn gives");
  player.Notes().Set("first", id);
  player.Wait(2.5);
  player.Shot("game-over");
  SpinHatchedBrewlet(player);
  player.Shot("game-over-turned");
  player.PullThePlug();
}

void BrewSecond(Player& player) {
  WaitForMainMenu(player);
  ExpectSaved(player, player.Notes()["first"].AsInt(), kFirstRecipe);
  // With 25 crystals noted, exactly 35 must be there: a reward that was lost or paid twice fails.
  player.Expect(PlayerData::ManaCrystals() == player.Notes()["crystals"].AsInt() + 10, "the crystals earned");
  player.Expect(Level::Current()->Name() == "Level02", "the second level to be waiting");

  StartLevel(player);
  const int id = Brew(player, {.ingredients = kSecondRecipe, .wand = "TwigWand", .shot = "second"});
  // Checked before the game-over screen is passed, so the Brewlet and its icon must be saved by
  // the time Brew returns.
  ExpectSaved(player, id, kSecondRecipe);
  PassGameOver(player);
  player.Shot("after-game-over");
}

}  // namespace

void PlayFirstBrew(Journey& journey) {
  // A new player's, whatever the folder held.
  journey.WipeSave();
  journey.Launch(BrewFirst);
  journey.Launch(BrewSecond);
}
