#pragma once

// Playing a level, whole or step by step. Where a move takes a `shot` name, its steps are pictured
// under names that start with it.

#include <string>
#include <vector>

#include "playtest/bot/player.h"
#include "playtest/moves/stations.h"

/// What to brew.
struct BrewPlan {
  /// From each shelf the bot takes those of these that lie there, unlocking them if need be, and then
  /// declines to add more. From a shelf that has none of them it takes the first unlocked ones.
  std::vector<std::string> ingredients;
  /// With no name, the first that the player has.
  std::string wand;
  std::string shot;
  Manner manner = Manner::Neat;
};

/// From the launch, or wherever the menu is about to open. Collects a new cauldron on the way.
void WaitForMainMenu(Player& player);
/// From the main menu until the first shelf is open.
void StartLevel(Player& player);
/// From a started level, of either kind, until the game-over popup is shown. Gives the Brewlet's id.
int Brew(Player& player, const BrewPlan& plan = {});
/// Swipes across the hatched Brewlet on the game-over popup, and expects it to turn with the swipe.
void SpinHatchedBrewlet(Player& player);
/// Leaves the game-over popup, and waits until the next level is built and the screen is clear.
void PassGameOver(Player& player);

// The steps of Brew, besides those of shelf.h and stations.h.

void Stir(Player& player, const std::string& shot = "");
bool IsAskedForMore();
void AnswerAddMore(Player& player, bool addMore);
void WaveWandUntilDone(Player& player, const std::string& shot = "");
/// Until the game-over popup is shown.
void WatchHatch(Player& player, const std::string& shot = "");
