/*
 * Searches the garden's cells for reachable areas and paths, over one static map of walkable
 * cells. GetWalkableArea rebuilds that map from the points on the grid; the public searches do so
 * first unless told not to, while GetEmptyNeighbors uses the map as it was last built. Nodes and
 * visited marks are made anew for each search, so only the map outlives a call.
 */
#include "garden/grid/garden_grid_path_finding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/core/lists.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_poi.h"

namespace {

/// The order decides between paths of equal cost.
const std::array<Vec2Int, 8> neighbors = {
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
// Takes the first four entries, so the steps along an edge must stay ahead of the diagonals.
const std::span<const Vec2Int> axisNeighbors(neighbors.data(), 4);

}  // namespace

void GardenGridPathFinding::Node::SetDistance(Vec2Int end) {
  // From (0, 0) to (3, 3) this gives 6, though three diagonal steps cost about 4.24.
  H = static_cast<float>(std::abs(position.x - end.x) + std::abs(position.y - end.y));
}

const CellArray<bool>& GardenGridPathFinding::GetWalkableArea() {
  const CellArray<Ref<GardenPOI>>& pois = GardenController::Instance()->pois;
  // A cell without a point keeps this value and can be walked on.
  isWalkable = CellArray<bool>(pois.Size(), true);
  for (const Ref<GardenPOI>& poi : pois) {
    if (poi) {
      isWalkable[poi->Cell()] = poi->IsWalkable();
    }
  }
  return isWalkable;
}

GardenGridPathFinding::Cells GardenGridPathFinding::WalkableFrom(Vec2Int startPos) {
  CellArray<bool> isReached(isWalkable.Size());
  isReached[startPos] = true;
  Cells reached = {startPos};
  // The list is also the queue, which yields cells in order of steps from the start. It grows
  // inside the loop, so it is read by index; an iterator could be left dangling.
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const Vec2Int& offset : neighbors) {
      const Vec2Int cell = reached[next] + offset;
      if (CanWalkOn(cell) && !isReached[cell]) {
        isReached[cell] = true;
        reached.push_back(cell);
      }
    }
  }
  return reached;
}

GardenGridPathFinding::Cells GardenGridPathFinding::GetAccessablePositions(Vec2Int startPos,
                                                                           bool updateWalkableArea) {
  if (updateWalkableArea) {
    GetWalkableArea();
  }
  Cells border;
  if (!CanWalkOn(startPos)) {
    return border;
  }
  CellArray<bool> isListed(isWalkable.Size());
  for (const Vec2Int& spot : WalkableFrom(startPos)) {
    for (const Vec2Int& offset : axisNeighbors) {
      const Vec2Int cell = spot + offset;
      // A blocked cell may touch several reached ones, and the mark keeps it from being listed
      // twice.
      if (isWalkable.Has(cell) && !isWalkable[cell] && !isListed[cell]) {
        isListed[cell] = true;
        border.push_back(cell);
      }
    }
  }
  return border;
}

CellArray<GardenGridPathFinding::Node> GardenGridPathFinding::GetNodes(Vec2Int endPos) {
  CellArray<Node> nodes(isWalkable.Size());
  for (const Vec2Int& cell : CellsOf({0, 0}, nodes.Size())) {
    Node& node = nodes[cell];
    node.position = cell;
    node.parentNodePosition = cell;
    // Infinity lets the first way found to a cell win, whatever it costs.
    node.G = std::numeric_limits<float>::infinity();
    node.isWalkable = cell == endPos || isWalkable[cell];
    node.SetDistance(endPos);
  }
  return nodes;
}

bool GardenGridPathFinding::GetPath(Vec2Int startPos, Vec2Int endPos, Cells& path, bool updateWalkableArea) {
  if (updateWalkableArea) {
    GetWalkableArea();
  }
  path.clear();
  CellArray<Node> nodes = GetNodes(endPos);
  nodes[startPos].G = 0;
  std::vector<Node*> open = {&nodes[startPos]};
  while (!open.empty()) {
    // Sorted on each pass, as the cost of a waiting node may have dropped. Being stable, it leaves
    // ties in the order they were added.
    std::ranges::stable_sort(open, {}, &Node::F);
    // Refers to the node in the array, not to the list's entry, so it outlives the erase below.
    const Node& current = *open.front();
    if (current.position == endPos) {
      path = ReconstructPath(nodes, endPos, startPos);
      return true;
    }
    open.erase(open.begin());
    for (const Vec2Int& offset : neighbors) {
      if (!nodes.Has(current.position + offset)) {
        continue;
      }
      Node& next = nodes[current.position + offset];
      const float cost = current.G + Length(Vec2(offset));
      // A node already taken from the list can come back when a cheaper way turns up, which the
      // estimate makes possible by being too high at times.
      if (next.isWalkable && cost < next.G) {
        next.parentNodePosition = current.position;
        next.G = cost;
        if (!Contains(open, &next)) {
          open.push_back(&next);
        }
      }
    }
  }
  return false;
}

GardenGridPathFinding::Cells GardenGridPathFinding::ReconstructPath(const CellArray<Node>& nodes,
                                                                    Vec2Int current, Vec2Int startPos) {
  Cells path = {current};
  // Ends only if the end was reached, since an unreached node is its own parent.
  while (path.back() != startPos) {
    path.push_back(nodes[path.back()].parentNodePosition);
  }
  std::ranges::reverse(path);
  return path;
}

void GardenGridPathFinding::GetEmptyNeighbors(Vec2Int pos, Cells& emptySpots) {
  if (!CanWalkOn(pos) || Contains(emptySpots, pos)) {
    return;
  }
  // Added before going on, because the list also marks what was visited; otherwise two neighbors
  // would call each other without end. Cells that the caller left in it are not walked through.
  emptySpots.push_back(pos);
  for (const Vec2Int& offset : neighbors) {
    GetEmptyNeighbors(pos + offset, emptySpots);
  }
}
