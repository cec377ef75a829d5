#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/records.h"
#include "engine/core/maths.h"

/// A rectangle of cell records that lies flat in the world. A cell's position is its centre. The records are
/// shared with whoever works on them. `Self` is the class that derives from this one.
template <class Cell, class Self>
class Grid {
 public:
  struct CellColumn {
    void Describe(Fields& fields) { fields.Value("column", column); }

    std::vector<std::shared_ptr<Cell>> column;
  };

  virtual ~Grid() = default;

  void Describe(Fields& fields) {
    fields.Value("worldOffset", worldOffset);
    fields.Value("cellSize", cellSize);
    fields.Value("width", width);
    fields.Value("height", height);
    fields.Value("lastUpdateTick", lastUpdateTick);
    fields.Value("grid", grid);
  }

  virtual std::string ToJson() const { return ToJsonText(static_cast<const Self&>(*this)); }
  /// Nothing for a text that is not such a record.
  static std::optional<Self> FromJson(std::string_view text) { return FromJsonText<Self>(text); }

  /// Fills the grid with default cells.
  void InitGrid() {
    grid.clear();
    for (int x = 0; x < width; ++x) {
      grid.push_back(GetDefaultColumn(x));
    }
  }
  virtual std::shared_ptr<Cell> GetDefault(int x, int y) const = 0;
  virtual CellColumn GetDefaultColumn(int x) const {
    CellColumn cells;
    for (int y = 0; y < height; ++y) {
      cells.column.push_back(GetDefault(x, y));
    }
    return cells;
  }

  int64_t LastUpdateTime() const { return lastUpdateTick; }
  Vec2Int GridMax() const { return {width, height}; }

  Vec3 GridPosToWorld(int x, int y) const { return worldOffset + Vec3(x, 0, y) * cellSize; }
  Vec3 GridPosToWorld(Vec2Int cell) const { return GridPosToWorld(cell.x, cell.y); }
  Vec2 WorldToGridFloat(Vec3 p) const { return Vec2(p.x - worldOffset.x, p.z - worldOffset.z) / cellSize; }
  /// A point between two cells goes to the even one.
  Vec2Int WorldToGrid(Vec3 p) const {
    const Vec2 cell = WorldToGridFloat(p);
    return {RoundToInt(cell.x), RoundToInt(cell.y)};
  }
  Vec3 SnapToGrid(Vec3 p) const { return GridPosToWorld(WorldToGrid(p)); }
  Vec2Int ClampToGrid(Vec2Int cell) const {
    return {ClampInt(cell.x, 0, width - 1), ClampInt(cell.y, 0, height - 1)};
  }

  bool IsInsideGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool IsInsideGrid(Vec2Int cell) const { return IsInsideGrid(cell.x, cell.y); }
  bool IsInsideGrid(Vec3 p) const { return IsInsideGrid(WorldToGrid(p)); }

  /// Null outside the grid.
  std::shared_ptr<Cell> GetCell(int x, int y) const {
    return IsInsideGrid(x, y) ? grid.at(x).column.at(y) : nullptr;
  }
  std::shared_ptr<Cell> GetCell(Vec2Int cell) const { return GetCell(cell.x, cell.y); }
  /// Puts the record at its own position, unless that lies outside.
  void SetCell(const std::shared_ptr<Cell>& cell) {
    if (IsInsideGrid(cell->gridPosition)) {
      grid.at(cell->gridPosition.x).column.at(cell->gridPosition.y) = cell;
    }
  }

  /// Where cell (0, 0) lies.
  Vec3 worldOffset;
  float cellSize = 2;
  int width = 5;
  int height = 6;
  /// The local time of the last frame in which the grid was in play.
  int64_t lastUpdateTick = 0;
  std::vector<CellColumn> grid;
};
