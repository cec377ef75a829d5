/*
 * Describes a world's saved record, judges whether its cells form a shape that can be played, and
 * keeps the work-speed boost in the preferences. IsConsistent establishes that every position has
 * its cell, and IsWhole reads cells without asking again, so it must come second. The boost is a
 * flag, a start and an end shared by all grids, and reading its end may write the span back.
 */
#include "garden/grid/garden_grid.h"

#include <optional>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/garden_clock.h"
#include "publisher/glue/zn_player_prefs.h"

namespace {

/// 0 while the boost is on.
constexpr const char* kWorkSpeedKey = "WORKSPEED";
constexpr const char* kWorkSpeedTimeKey = "WORKSPEEDTIME";
constexpr const char* kWorkSpeedStartKey = "WORKSPEEDSTART";
constexpr double kBoostSeconds = 60;
/// The most boost that the game holds: a day, more than a thousand videos watched back to back. A saved boost
/// that ends later ends a day after it was last given.
constexpr double kLongestBoostSeconds = 24 * 60 * 60;

constexpr float kSmallestCell = 0.5f;
constexpr float kLargestCell = 10;

}  // namespace

void GardenGrid::Decoration::Describe(Fields& fields) {
  fields.Value("pos", pos);
  fields.Value("decorationType", decorationType);
}

void GardenGrid::Inventory::Describe(Fields& fields) {
  fields.Value("_rocks", _rocks);
  fields.Value("_wood", _wood);
}

void GardenGrid::Inventory::SetRocks(int value) {
  // Stored before the event is raised, so that a listener reads the new value.
  _rocks = value;
  onInventoryUpdated.Raise();
}

void GardenGrid::Inventory::SetWood(int value) {
  _wood = value;
  onInventoryUpdated.Raise();
}

void GardenGrid::Describe(Fields& fields) {
  // This method hides the base's, so without the call the cells and the grid's size would be left
  // out.
  Grid::Describe(fields);
  fields.Value("decorations", decorations);
  fields.Value("inventory", inventory);
  fields.Value("hasCameraPos", hasCameraPos);
  fields.Value("cameraPos", cameraPos);
  fields.Value("cameraOffset", cameraOffset);
  fields.Value("brewlets", brewlets);
}

std::shared_ptr<CellData> GardenGrid::GetDefault(int x, int y) const {
  auto cell = std::make_shared<CellData>();
  cell->gridPosition = {x, y};
  return cell;
}

bool GardenGrid::IsConsistent() const {
  return cellSize >= kSmallestCell && cellSize <= kLargestCell && HasAllCells();
}

bool GardenGrid::IsWhole(Vec2Int position) const {
  const CellData& cell = *GetCell(position);
  if (cell.cellType == CellType::Empty) {
    return true;
  }
  if (cell.cellType != CellType::MultiCell) {
    return HasWholeFootprint(cell);
  }
  // The first check must stay first: it proves that the owner exists, and the second reads through
  // that pointer.
  return IsInItsFootprint(cell) && HasWholeFootprint(*GetCell(OwnerPositionOf(cell)));
}

Vec2Int GardenGrid::OwnerPositionOf(const CellData& secondary) {
  return FromJsonText<MultiCellData>(secondary.data).value_or(MultiCellData{}).ownerGridPosition;
}

bool GardenGrid::HasAllCells() const {
  const auto isWhole = [this](const CellColumn& cells) { return Count(cells.column) == height; };
  const auto isInPlace = [this](Vec2Int position) { return GetCell(position)->gridPosition == position; };
  // The counts come before the positions, because GetCell trusts width and height and would reach
  // past a short column.
  return width > 0 && height > 0 && Count(grid) == width && std::ranges::all_of(grid, isWhole) &&
         std::ranges::all_of(CellsOf({0, 0}, GridMax()), isInPlace);
}

bool GardenGrid::IsInItsFootprint(const CellData& secondary) const {
  const std::shared_ptr<CellData> owner = GetCell(OwnerPositionOf(secondary));
  if (!owner || owner->cellType == CellType::Empty || owner->cellType == CellType::MultiCell) {
    return false;
  }
  const Vec2Int offset = secondary.gridPosition - owner->gridPosition;
  // An owner at (2, 3) of size (2, 1) covers (3, 3), whose offset is (1, 0), but not (2, 4), whose
  // offset (0, 1) fails on y.
  return secondary.size == Vec2Int(1) && offset.x >= 0 && offset.y >= 0 && offset.x < owner->size.x &&
         offset.y < owner->size.y;
}

bool GardenGrid::HasWholeFootprint(const CellData& owner) const {
  const Vec2Int room = GridMax() - owner.gridPosition;
  // In a grid 5 wide, an owner at x = 4 has room for 1, so a size of 2 fails. Comparing with the
  // room, not adding size to position, keeps a huge damaged size from overflowing, and no cell
  // read below can be null.
  if (owner.size.x < 1 || owner.size.y < 1 || owner.size.x > room.x || owner.size.y > room.y) {
    return false;
  }
  return std::ranges::all_of(CellsOf(owner.gridPosition, owner.size), [&](Vec2Int position) {
    const CellData& cell = *GetCell(position);
    // Compares addresses, so the owner must be the grid's own record; a copy would fail on its own
    // cell.
    return &cell == &owner ||
           (cell.cellType == CellType::MultiCell && OwnerPositionOf(cell) == owner.gridPosition);
  });
}

void GardenGrid::SetDecoration(Vec2Int pos, DecorationType decorationType) {
  const auto existing = std::ranges::find(decorations, pos, &Decoration::pos);
  if (existing == decorations.end()) {
    decorations.push_back({pos, decorationType});
  } else {
    existing->decorationType = decorationType;
  }
}

std::shared_ptr<BrewletData> GardenGrid::GetBrewletData(int brewletId) const {
  const auto found = std::ranges::find(brewlets, brewletId, &BrewletData::brewletId);
  return found == brewlets.end() ? nullptr : *found;
}

void GardenGrid::SetBrewletData(const std::shared_ptr<BrewletData>& record) {
  for (std::shared_ptr<BrewletData>& entry : brewlets) {
    // Goes on after a match, so duplicates of an id all end up sharing the new record.
    if (entry->brewletId == record->brewletId) {
      entry = record;
    }
  }
}

bool GardenGrid::IncreasedWorkSpeed() {
  return ZnPlayerPrefs::GetInt(kWorkSpeedKey, 1) == 0;
}

void GardenGrid::SetIncreasedWorkSpeed(bool value) {
  ZnPlayerPrefs::SetInt(kWorkSpeedKey, value ? 0 : 1);
}

int64_t GardenGrid::IncreaseWorkSpeedTime() {
  const std::optional<int64_t> savedEnd = ParseInt64(ZnPlayerPrefs::GetStr(kWorkSpeedTimeKey));
  if (!savedEnd) {
    return GardenClock::Now();
  }
  // A save from before the start was kept holds one boost at most.
  int64_t start = ParseInt64(ZnPlayerPrefs::GetStr(kWorkSpeedStartKey))
                      .value_or(GardenClock::After(*savedEnd, -kBoostSeconds));
  int64_t end = *savedEnd;
  GardenClock::Settle(start, end, kLongestBoostSeconds);
  // Without this write, a start ahead of now would be moved to now at each read, and the boost
  // would not run down until the clock caught up.
  if (end != *savedEnd) {
    SetIncreaseWorkSpeedTime(start, end);
  }
  return end;
}

void GardenGrid::SetIncreaseWorkSpeedTime(int64_t start, int64_t end) {
  ZnPlayerPrefs::SetStr(kWorkSpeedStartKey, ToText(start));
  ZnPlayerPrefs::SetStr(kWorkSpeedTimeKey, ToText(end));
}

void GardenGrid::AddWorkSpeedBoost() {
  const int64_t now = GardenClock::Now();
  // The flag outlasts the end time while the garden is closed, and adding to that end would give nothing.
  const int64_t from = std::max(IncreasedWorkSpeed() ? IncreaseWorkSpeedTime() : 0, now);
  // With 20 s left the end becomes 80 s from now. With 86,370 s left the sum is 86,430, and the
  // day's limit cuts it to 86,400.
  const int64_t end =
      std::min(GardenClock::After(from, kBoostSeconds), GardenClock::After(now, kLongestBoostSeconds));
  // The start is now even when time is added, since IncreaseWorkSpeedTime measures the longest
  // boost from it; an older start would cut a long boost short.
  SetIncreaseWorkSpeedTime(now, end);
  // Last, since this is what writes both to the disk.
  SetIncreasedWorkSpeed(true);
}
