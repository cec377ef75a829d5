#pragma once

// Finding, buying and picking what lies on a level's shelf or wand tray.

#include <string>
#include <vector>

#include "playtest/bot/player.h"

class IngredientBase;

/// Whether a shelf of ingredients, or the wand tray, is on the table and takes the pointer.
bool IsShelfOpen();
bool IsWandTrayOpen();

/// What is on the shelf and not yet used, from left to right.
std::vector<Ref<IngredientBase>> IngredientsOnShelf();
/// Empty when it is not there.
Ref<IngredientBase> FindOnShelf(const std::string& name);

/// Swipes the shelf until the item is well in view, and gives a pixel at which a press lands on it.
Vec2 BringIntoView(Player& player, Ref<SceneObject> item);

/// Taps a locked ingredient, and waits until its price is paid or its video is over.
void UnlockOnShelf(Player& player, Ref<IngredientBase> ingredient);
/// Drags it up from the shelf, unlocking it first if need be. The pointer stays down.
void PickUp(Player& player, Ref<IngredientBase> ingredient);
/// Buys it if need be. With no name, it is the first that the player has.
void ChooseWand(Player& player, const std::string& name = "");
