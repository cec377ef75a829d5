#pragma once

#include "playtest/bot/player.h"

/// Does one thing, chosen by chance, in the garden that is shown: a chore, a tap on anything, a move of a
/// Brewlet, a long wait, a journey or the start of a merge. It throws Stuck when that cannot be done.
void Potter(Player& player);

/// Does the chores with the device's clock racing, so that jobs take no time, until the goal is reached.
void HurryUntil(Player& player, const std::string& what, const Player::Condition& goal);

/// Watches the garden for a moment, with the pointer up: no Brewlet may be left in the hand, walk on the
/// spot, or work at a job that is not running.
void ExpectGardenAlive(Player& player);
