// Who works where: what an idle Brewlet chooses, and whom a tap sends.

#include <limits>

#include "engine/core/lists.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/buildings/garden_building.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_grid_path_finding.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/hidden_building.h"

namespace {

using POIs = std::vector<Ref<GardenPOI>>;

// Keeps the order of the range, so a later tie still goes to the earlier item.
template <class Range, class Test>
auto Where(const Range& items, Test test) {
  std::vector<std::ranges::range_value_t<Range>> passed;
  std::ranges::copy_if(items, std::back_inserter(passed), test);
  return passed;
}

float CellDistance(Vec2Int cell, Vec2 point) {
  return Distance(Vec2(cell), point);
}

// Null for an empty list. Of several at the same distance the first wins, so the order of the
// candidates decides ties.
Ref<GardenPOI> Nearest(const POIs& candidates, Vec2 point) {
  const auto distance = [point](const Ref<GardenPOI>& poi) { return CellDistance(poi->Cell(), point); };
  return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, distance);
}

/// Those with the highest rank; none if every rank is negative.
template <class Rank>
POIs Best(const POIs& candidates, Rank rank) {
  // Starting from 0 shuts out negative ranks: -1, 0, 2, 2 gives both items ranked 2, while -3, -1
  // leaves 0, which none matches. The rank is asked twice for each item and must answer the same
  // both times.
  int best = 0;
  for (const Ref<GardenPOI>& poi : candidates) {
    best = std::max(best, rank(poi));
  }
  return Where(candidates, [&](const Ref<GardenPOI>& poi) { return rank(poi) == best; });
}

/// What borders the ground that can be walked from a cell, in the order in which it is reached.
POIs WithinReach(const GardenController& garden, Vec2Int cell) {
  POIs reached;
  for (const Vec2Int& blocked : GardenGridPathFinding::GetAccessablePositions(cell)) {
    reached.push_back(garden.GetGardenPOI(blocked));
  }
  return reached;
}

// Sorted like this, ties in Nearest go to the lower x, then the lower y, rather than to whatever
// the search reached first.
POIs InScanOrder(POIs points) {
  std::ranges::sort(points, {},
                    [](const Ref<GardenPOI>& poi) { return std::pair(poi->Cell().x, poi->Cell().y); });
  return points;
}

bool IsWorkable(const Ref<GardenPOI>& poi) {
  return poi->IsWorkable();
}

// The first row that lists the type wins. The pointer leads into the table itself, so it must not
// outlive the table or a change to its rows.
template <class Row>
const Row* FindRow(const std::vector<Row>& table, ShrubType shrubType) {
  const auto found =
      std::ranges::find_if(table, [=](const Row& row) { return Contains(row.shrubTypes, shrubType); });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

GardenController::BuildingDurations GardenController::BuildingDurations::GetBuildingDuration(
    const std::vector<BuildingDurations>& list, BuildingType buildingType) {
  for (const BuildingDurations& row : list) {
    if (Contains(row.buildingTypes, buildingType)) {
      return row;
    }
  }
  // An unlisted type gets a row that names it alone, with the other fields at their defaults.
  return {.buildingTypes = {buildingType}};
}

int GardenController::GetShrubPriority(ShrubType shrubType) const {
  if (const ShrubInt* row = FindRow(shrubPrio, shrubType)) {
    return row->value;
  }
  // A type without a row ranks with the lowest one listed: rows of 5, 3 and 1 give 1.
  return shrubPrio.empty() ? 0 : std::ranges::min_element(shrubPrio, {}, &ShrubInt::value)->value;
}

float GardenController::GetShrubExecuteDuration(ShrubType shrubType) const {
  const ShrubValue* row = FindRow(shrubExecuteDurations, shrubType);
  return row ? row->value : defaultExecuteTime;
}

bool GardenController::IsShrub(Ref<GardenPOI> poi) {
  // A hidden building counts as shrub too, even when poi is only a cell of it, because
  // IsPOICellType also asks the owner.
  return poi && (poi->baseData->cellType == CellType::Shrub || IsPOICellType(poi, CellType::HiddenBuilding));
}

int GardenController::GetPOIShrubPriority(Ref<GardenPOI> poi) const {
  return IsShrub(poi) ? GetShrubPriority(GetPOIShrubType(poi)) : 0;
}

ShrubType GardenController::GetPOIShrubType(Ref<GardenPOI> poi) {
  if (const auto shrub = poi.As<GardenShrub>()) {
    return shrub->data.shrubType;
  }
  // Null and whatever is neither shrub nor plot end up as tall grass, so GetPOIShrubPriority asks
  // IsShrub first.
  const Ref<HiddenBuilding> plot = poi ? poi->OwnerPOI().As<HiddenBuilding>() : nullptr;
  return plot ? plot->GetShrubType(poi->Cell()) : ShrubType::TallGrass;
}

bool GardenController::IsPOICellType(Ref<GardenPOI> poi, CellType cellType) {
  if (!poi) {
    return cellType == CellType::Empty;
  }
  return poi->baseData->cellType == cellType || poi->OwnerPOI()->baseData->cellType == cellType;
}

// Chooses in two rounds. The highest Pritority comes first; if the first of those in scan order is
// a shrub, all workable shrubs in reach compete again by the priority of their type. Distance
// settles what is left.
Ref<GardenPOI> GardenController::GetAvailablePOI(Vec2Int cell) const {
  const POIs candidates = InScanOrder(Where(WithinReach(*this, cell), IsWorkable));
  const POIs top = Best(candidates, [](const Ref<GardenPOI>& poi) { return poi->Pritority(); });
  // Nothing workable, or only negative priorities: the nearest candidate will do, or null if there
  // is none.
  if (top.empty()) {
    return Nearest(candidates, cell);
  }
  if (IsShrub(top.front())) {
    const auto shrubRank = [this](const Ref<GardenPOI>& poi) { return GetPOIShrubPriority(poi); };
    return Nearest(Best(Where(candidates, IsShrub), shrubRank), cell);
  }
  return Nearest(top, cell);
}

Ref<GardenBuilding> GardenController::GetAvailableBuilding(Vec2Int cell) const {
  const auto wantsWorker = [](const Ref<GardenPOI>& poi) {
    const Ref<GardenBuilding> building =
        poi->baseData->cellType == CellType::Building ? poi.As<GardenBuilding>() : nullptr;
    return building && !building->data.isStaminaRegen && building->HasEmptyBrewletSlot();
  };
  return Nearest(InScanOrder(Where(WithinReach(*this, cell), wantsWorker)), cell).As<GardenBuilding>();
}

Ref<GardenPOI> GardenController::GetAvailablePOINoPrio(Vec2Int cell, Vec2 pointInCells) const {
  // Distance runs from the given point, not from the cell where the walk starts. Without a sort,
  // ties go to the one reached first.
  return Nearest(Where(WithinReach(*this, cell), IsWorkable), pointInCells);
}

Vec2Int GardenController::GetClosestEmpty(Vec2Int cell) const {
  if (pois.Has(cell) && !pois[cell]) {
    return cell;
  }
  const auto empty = Where(CellsOf({0, 0}, pois.Size()), [this](Vec2Int each) { return !pois[each]; });
  const auto distance = [cell](Vec2Int each) { return CellDistance(each, cell); };
  // With no empty cell in the grid the answer falls back to (0, 0).
  return empty.empty() ? Vec2Int(0) : *std::ranges::min_element(empty, {}, distance);
}

Ref<GardenPOI> GardenController::GetClosestSuperCreaturePOI(Vec2Int cell) const {
  const auto isShrub = [](const Ref<GardenPOI>& poi) {
    return poi && poi->baseData->cellType == CellType::Shrub;
  };
  return Nearest(Where(pois, isShrub), cell);
}

std::vector<Ref<GardenPOI>> GardenController::GetPOIsInRange(Vec2Int cell, float distance) const {
  // The limit is exclusive: a distance of 2 leaves out a cell two columns away.
  return Where(pois,
               [=](const Ref<GardenPOI>& poi) { return poi && CellDistance(poi->Cell(), cell) < distance; });
}

Ref<GardenBrewlet> GardenController::GetBrewletForTapCommand(Ref<GardenPOI> poi) const {
  // Told first, so the point hears of the tap even when no Brewlet can be sent.
  poi->WasTapped();
  std::vector<Ref<GardenBrewlet>> spare = Where(brewlets, [](const Ref<GardenBrewlet>& brewlet) {
    return brewlet->State() == BrewletState::Idle || brewlet->State() == BrewletState::WalkingToPOI;
  });
  // Only when nobody is idle or walking to a job does a Brewlet at work on a shrub come into
  // question; other work is left alone.
  if (spare.empty()) {
    spare = Where(brewlets, [](const Ref<GardenBrewlet>& brewlet) {
      return brewlet->State() == BrewletState::ExecutingPOI &&
             IsPOICellType(brewlet->CurrentPOI(), CellType::Shrub);
    });
  }
  const auto distance = [target = poi->Owner()->Position()](const Ref<GardenBrewlet>& brewlet) {
    return Distance(brewlet->Owner()->Position(), target);
  };
  return spare.empty() ? nullptr : *std::ranges::min_element(spare, {}, distance);
}

Vec2Int GardenController::GetGridLimit(const CellArray<bool>& isWalkable) {
  std::optional<Vec2Int> limit;
  for (const Vec2Int& cell : CellsOf({0, 0}, isWalkable.Size())) {
    if (isWalkable[cell]) {
      // The maximum is taken for each axis by itself, so the result need not be walkable: (1, 5)
      // and (4, 2) give (4, 5).
      limit = glm::max(limit.value_or(cell), cell);
    }
  }
  return limit.value_or(isWalkable.Size());
}
