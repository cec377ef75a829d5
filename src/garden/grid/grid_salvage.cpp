#include "garden/grid/grid_salvage.h"

#include "engine/core/lists.h"
#include "garden/grid/cell_array.h"

namespace {

/// A cell that could be read, and where in the columns it was found.
struct FoundCell {
  Vec2Int place;
  std::shared_ptr<CellData> cell;
};

std::vector<FoundCell> FoundCells(const GardenGrid& read) {
  std::vector<FoundCell> found;
  for (int x = 0; x < Count(read.grid); ++x) {
    const std::vector<std::shared_ptr<CellData>>& column = read.grid[x].column;
    for (int y = 0; y < Count(column); ++y) {
      found.push_back({{x, y}, column[y]});
    }
  }
  return found;
}

/// A cell whose position and place agree is sure of both. One whose do not goes to the position it names
/// when no other cell is there, as after a cell lost from the middle of a column, or else to its place.
void PlaceCells(GardenGrid& grid, const std::vector<FoundCell>& found) {
  CellArray<bool> taken(grid.GridMax(), false);
  const auto put = [&](const std::shared_ptr<CellData>& cell, Vec2Int at) {
    if (!taken.Has(at) || taken[at]) {
      return false;
    }
    cell->gridPosition = at;
    grid.SetCell(cell);
    taken[at] = true;
    return true;
  };
  std::vector<const FoundCell*> unsure;
  for (const FoundCell& entry : found) {
    if (entry.cell->gridPosition != entry.place || !put(entry.cell, entry.place)) {
      unsure.push_back(&entry);
    }
  }
  for (const FoundCell* entry : unsure) {
    if (!put(entry->cell, entry->cell->gridPosition)) {
      put(entry->cell, entry->place);
    }
  }
}

}  // namespace

GardenGrid SalvageGrid(const Json& saved, GardenGrid base) {
  GardenGrid read;
  SalvageRecordJson(Fields::Of(read), saved);
  GardenGrid grid = read;
  grid.width = base.width;
  grid.height = base.height;
  grid.grid = std::move(base.grid);
  PlaceCells(grid, FoundCells(read));
  if (!grid.IsConsistent()) {
    grid.cellSize = base.cellSize;
  }
  return grid;
}
