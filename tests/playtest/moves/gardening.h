#pragma once

// Looking after the garden as a keen player would, out of the gestures of garden_gestures.h.

#include <string>

#include "playtest/moves/garden_gestures.h"

/// What a gardener is willing to do. Chests, buildings and the portal are always seen to.
struct GardenPlan {
  /// Video chests, eggs, and the videos that finish a building or a gem rock.
  bool watchesVideos = false;
  bool upgradesManaTree = false;
  /// Its crystals also pay for the portal.
  bool harvestsManaTree = true;
};

/// Does the first thing that waits for the player: places a Brewlet, opens a chest, buys a building,
/// collects, harvests or repairs. False when nothing does.
bool DoGardenChore(Player& player, const GardenPlan& plan = {});
/// Does chores, and waits between them, until the goal is reached.
void TendGarden(Player& player, const std::string& what, const Player::Condition& goal, double patience,
                const GardenPlan& plan = {});
/// For that long.
void TendGardenFor(Player& player, double seconds, const GardenPlan& plan = {});

void PlaceAllBrewlets(Player& player);
bool IsPortalOpen();
/// In the open world.
int CountFinishedBuildings();
