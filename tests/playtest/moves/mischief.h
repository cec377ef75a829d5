#pragma once

#include "playtest/bot/player.h"

/// Does one thing that a careless player or their device might: a tap, a drag, a pinch, a key, a pause, a
/// resize or a jump of the clock. It may leave the pointer down.
void DoMischief(Player& player);
