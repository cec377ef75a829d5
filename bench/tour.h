#pragma once

class Meter;
class Player;

/// From the main menu of a late save and back to it, through the popups, the bestiary, the garden and a
/// brew at all six stations. It tells the meter of each stage.
void TakeTour(Player& player, Meter& meter);

/// From the main menu, until the whole garden is in view.
void OpenGardenZoomedOut(Player& player);
