#pragma once

#include <optional>
#include <string>

#include "garden/grid/garden_grid.h"

/// Where the worlds' grids are kept: one entry of the player's data for each.
class GardenStore {
 public:
  static constexpr int kWorldCount = 2;

  /// The grid to play. A world that has none yet starts from its layout, or failing that from `fallback`.
  /// One that cannot be read whole is rebuilt on that start from what can be read, and the text is kept
  /// under another key.
  static GardenGrid Load(int worldIdx, const GardenGrid& fallback);
  /// The stored grid, or what can be read of it on the shape of its layout. Changes nothing.
  static std::optional<GardenGrid> Peek(int worldIdx);
  static std::optional<GardenGrid> Layout(int worldIdx);

  /// Empty for a world that was never opened. A world that does not exist has no entry.
  static std::string Entry(int worldIdx);
  static void SetEntry(int worldIdx, const std::string& text);
};
