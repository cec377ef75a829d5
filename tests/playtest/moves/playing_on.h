#pragma once

// Playing sensibly from whatever state the game is in, for journeys that cannot know it beforehand.

#include "playtest/bot/player.h"

/// Does the next thing on the way to a hatch: closes what is in front, leaves the garden, starts the level,
/// or takes the brew a step on. It throws Stuck when that one step fails; another try may yet work.
void PlayOn(Player& player);

/// Whether a popup, a dialog or a video is in front of the game.
bool IsGameCovered();

/// Empty when no toast is on show.
std::string ToastText();

/// Repeats PlayOn until the condition holds. A step may fail, but the game may not stall.
void PlayOnUntil(Player& player, const std::string& what, const Player::Condition& condition);
/// Until a Brewlet has hatched that had not before, and the popup that shows it is open.
void FinishABrew(Player& player);

/// Runs a move that may find the game other than it expects. Gives what stopped it, if anything did.
std::string Attempt(const Action& move);
