#pragma once

class Journey;

/// Writes the save of a player who is far on: every ingredient unlocked, the last level next, and that many
/// fully dressed Brewlets placed in the first garden, which is still full of shrubs.
void PrepareLateSave(Journey& journey, int placedBrewlets);
