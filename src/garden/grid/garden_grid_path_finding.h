#pragma once

#include <vector>

#include "garden/grid/cell_array.h"

/// Where one can walk in the open garden. Steps go in eight directions and may cut corners.
class GardenGridPathFinding {
 public:
  using Cells = std::vector<Vec2Int>;

  /// Refreshes the map that the searches use.
  static const CellArray<bool>& GetWalkableArea();

  /// The blocked cells that share an edge with the area that can be walked from `startPos`, nearest first.
  /// None when that cell is blocked itself.
  static Cells GetAccessablePositions(Vec2Int startPos, bool updateWalkableArea = true);

  /// A* from start to end, both included and both of which may be blocked. Its estimate is the Manhattan
  /// distance, so the path is not always the shortest.
  static bool GetPath(Vec2Int startPos, Vec2Int endPos, Cells& path, bool updateWalkableArea = true);

  /// Adds the walkable cells that are joined to `pos`, depth first.
  static void GetEmptyNeighbors(Vec2Int pos, Cells& emptySpots);

 private:
  struct Node {
    float F() const { return G + H; }
    void SetDistance(Vec2Int end);

    Vec2Int position;
    Vec2Int parentNodePosition;
    /// The cost of the best known way here, and the estimate of the rest.
    float G = 0;
    float H = 0;
    bool isWalkable = false;
  };

  static CellArray<Node> GetNodes(Vec2Int endPos);
  static Cells ReconstructPath(const CellArray<Node>& nodes, Vec2Int current, Vec2Int startPos);
  static Cells WalkableFrom(Vec2Int startPos);
  static bool CanWalkOn(Vec2Int cell) { return isWalkable.Has(cell) && isWalkable[cell]; }

  static inline CellArray<bool> isWalkable;
};
