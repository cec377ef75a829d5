#pragma once

// Working an ingredient, in whichever way it asks for.

#include <string>

#include "playtest/bot/player.h"

class IngredientBase;

/// A clumsy player lets go midway, taps about and drags off the screen.
enum class Manner { Neat, Clumsy };

/// Takes it from the open shelf and works it until it is in the pot. With a `shot` name, the steps are
/// pictured under names that start with it.
void WorkIngredient(Player& player, Ref<IngredientBase> ingredient, const std::string& shot = "",
                    Manner manner = Manner::Neat);

/// With the pointer down: drags until `carried` is over that point of the table.
void CarryTo(Player& player, Ref<SceneObject> carried, Vec3 point);

/// Takes the picture "SHOT-STEP", unless `shot` is empty.
void ShotOfStep(Player& player, const std::string& shot, const std::string& step);
