#include "garden/grid/grid_salvage.h"

#include "engine/assets/records.h"
#include "engine/core/lists.h"
#include "garden/grid/cell_array.h"

namespace {

/// A cell that could be read, and where in the columns it was found.
struct FoundCell {
  Vec2Int place;
  std::shared_ptr<CellData> cell;
};

std::vector<FoundCell> ReadCells(const Json& columns) {
  std::vector<FoundCell> found;
  for (int x = 0; x < Count(columns.Items()); ++x) {
    const std::vector<Json>& column = columns.Items()[x]["column"].Items();
    for (int y = 0; y < Count(column); ++y) {
      if (column[y].IsObject()) {
        auto cell = std::make_shared<CellData>();
        SalvageRecordJson(Fields::Of(*cell), column[y]);
        found.push_back({{x, y}, std::move(cell)});
      }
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

template <class Item>
std::vector<Item> ReadItems(const Json& list, const auto& salvage) {
  std::vector<Item> items;
  for (const Json& json : list.Items()) {
    if (std::optional<Item> item = json.IsObject() ? salvage(json) : std::nullopt) {
      items.push_back(std::move(*item));
    }
  }
  return items;
}

std::optional<GardenGrid::Decoration> SalvageDecoration(const Json& json) {
  GardenGrid::Decoration decoration;
  SalvageRecordJson(Fields::Of(decoration), json);
  return decoration;
}

std::optional<std::shared_ptr<BrewletData>> SalvageBrewlet(const Json& json) {
  auto record = std::make_shared<BrewletData>();
  const std::vector<std::string_view> damaged = SalvageRecordJson(Fields::Of(*record), json);
  if (!json["brewletId"].IsInteger() || Contains(damaged, "brewletId")) {
    return std::nullopt;
  }
  return record;
}

}  // namespace

GardenGrid SalvageGrid(const Json& saved, GardenGrid base) {
  GardenGrid grid;
  SalvageRecordJson(Fields::Of(grid), saved);
  grid.width = base.width;
  grid.height = base.height;
  grid.grid = std::move(base.grid);
  PlaceCells(grid, ReadCells(saved["grid"]));
  grid.decorations = ReadItems<GardenGrid::Decoration>(saved["decorations"], SalvageDecoration);
  grid.brewlets = ReadItems<std::shared_ptr<BrewletData>>(saved["brewlets"], SalvageBrewlet);
  if (!grid.IsConsistent()) {
    grid.cellSize = base.cellSize;
  }
  return grid;
}
