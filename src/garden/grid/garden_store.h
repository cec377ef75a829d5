#pragma once

#include <optional>
#include <string>

#include "garden/grid/garden_grid.h"

/// Where the worlds' grids are kept: one entry of the player's data for each.
class GardenStore {
 public:
  static constexpr int kWorldCount = 2;

  /// The grid to play. A world that has none yet, or one whose shape cannot be played, starts from its
  /// layout, or failing that from `fallback`. What could not be played is kept under another key.
  static GardenGrid Load(int worldIdx, const GardenGrid& fallback);
  /// The stored grid, if its shape can be played. Changes nothing.
  static std::optional<GardenGrid> Peek(int worldIdx);
  static std::optional<GardenGrid> Layout(int worldIdx);

  /// Empty for a world that was never opened. A world that does not exist has no entry.
  static std::string Entry(int worldIdx);
  static void SetEntry(int worldIdx, const std::string& text);
};
