#pragma once

// Single things that a player does in the garden. The offer of a boost may pop up at any moment, so each of
// them deals with whatever is in the way, and tries again if it was interrupted.

#include <string>

#include "playtest/bot/player.h"
#include "playtest/moves/garden_sight.h"
#include "playtest/moves/videos.h"

// Coming and going.

/// From the main menu.
void EnterGarden(Player& player);
/// Until the garden is shown and the screen has cleared.
void WaitForGarden(Player& player);
/// To the main menu, by the garden's own button.
void LeaveGarden(Player& player);
/// Through an open portal.
void CrossPortal(Player& player);
/// By the button, which is there once a Brewlet has been merged.
void SwitchWorld(Player& player);

// Waiting.

/// Declines the offer of a boost, collects a reward, and sits through a video or a fade.
void ClearTheWay(Player& player);
/// As Player::WaitUntil, clearing the way meanwhile.
void WaitInGarden(Player& player, const std::string& what, const Player::Condition& condition,
                  double patience = Player::kPatience);

// The camera.

/// Pans until the point is near the middle of the screen, and the camera has come to rest.
void LookAt(Player& player, Vec3 point);
/// Pans until a point in view shows at that place, in shares of the screen from its bottom left, or as near
/// to it as the camera goes, and the camera has come to rest.
void ShowAt(Player& player, Vec3 point, Vec2 share);
/// Pinches until the camera is that far away: 5 to 40.
void ZoomTo(Player& player, float distance);

// The hand.

/// A button of the garden screen, by name.
void TapGardenButton(Player& player, const std::string& name);
/// Brings the point into view and taps it once. False if it has gone by then.
bool TapPoint(Player& player, Ref<GardenPOI> point);
/// Pulls the first Brewlet off the creature bar, and drops it on a cell.
Ref<GardenBrewlet> PlaceBrewlet(Player& player, Vec2Int cell);
/// Picks a Brewlet up, and drops it on a cell that is in view from there.
void CarryBrewlet(Player& player, Ref<GardenBrewlet> brewlet, Vec2Int cell);
void ReturnToBar(Player& player, Ref<GardenBrewlet> brewlet);
