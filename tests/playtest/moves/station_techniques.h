#pragma once

#include <string>

#include "level/ingredients/stations/station_ingredient.h"
#include "playtest/moves/stations.h"

/// Works an ingredient that has just been picked at its station, until it is in the pot. With a `shot` name,
/// the start, the middle and the end are pictured.
void WorkStation(Player& player, Ref<StationIngredient> ingredient, const std::string& shot, Manner manner);
