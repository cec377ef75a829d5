#pragma once

#include <vector>

#include "engine/core/maths.h"

/// The cells of a rectangle in scan order: column by column, each from the bottom up.
inline std::vector<Vec2Int> CellsOf(Vec2Int corner, Vec2Int size) {
  std::vector<Vec2Int> cells;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      cells.push_back(corner + Vec2Int(x, y));
    }
  }
  return cells;
}

/// One value for each cell of a rectangle that starts at (0, 0). It iterates in scan order.
template <class T>
class CellArray {
 public:
  CellArray() = default;
  explicit CellArray(Vec2Int size, const T& value = T()) : size(size), values(size.x * size.y, value) {}

  Vec2Int Size() const { return size; }
  bool Has(Vec2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }

  // A cell outside is a fault.
  decltype(auto) operator[](Vec2Int cell) { return values.at(IndexOf(cell)); }
  decltype(auto) operator[](Vec2Int cell) const { return values.at(IndexOf(cell)); }

  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

 private:
  size_t IndexOf(Vec2Int cell) const { return Has(cell) ? cell.x * size.y + cell.y : values.size(); }

  Vec2Int size;
  std::vector<T> values;
};
