#pragma once

// Pieces of a save to start from, for Journey::PrepareSave.

/// Saves a Brewlet of the `pick`th body, colour and run of features, and unlocks them.
void SaveBrew(int pick, int featureCount, int tier);
/// A dozen Brewlets and plenty of everything, before a first visit to the garden.
void PrepareWellOffPlayer();
