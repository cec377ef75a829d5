#pragma once

// What the game's code takes for granted about the content as a whole. --check-content runs these
// after each file has been checked by itself.

#include "engine/core/problems.h"

/// Every template, asset, text, layer and enum entry that the code asks for by name is there.
void CheckNames(Problems& problems);
/// Every animator has the states that the code plays on it.
void CheckAnimatorStates(Problems& problems);
/// Every level can be played to its end, with only the ingredients that are never locked.
void CheckLevels(Problems& problems);
/// Every ingredient gives something that exists, and every locked one can be won.
void CheckIngredients(Problems& problems);
/// Every body can be merged, can work, and can wear every feature.
void CheckBodies(Problems& problems);
