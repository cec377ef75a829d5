#include "garden/grid/cell_records.h"

#include "garden/buildings/building_data.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/grid/cell_array.h"
#include "garden/grid/garden_grid.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_flowerbed.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "garden/poi/hidden_building.h"

namespace {

/// Enums are saved as numbers, and any number is read.
template <class Enum>
bool IsKnown(Enum value) {
  return std::ranges::count(EnumEntries<Enum>(), static_cast<int>(value), &EnumEntry::value) > 0;
}

/// For the kinds of which every record that can be read will do.
bool IsSound(const auto& /*record*/, const CellData& /*cell*/) {
  return true;
}

bool IsSound(const GardenShrub::ShrubCellData& shrub, const CellData& /*cell*/) {
  return IsKnown(shrub.shrubType);
}

bool IsSound(const HiddenBuilding::HiddenBuildingData& plot, const CellData& cell) {
  return IsKnown(plot.hiddenBuildingType) && IsKnown(plot.buildingType) &&
         std::ranges::all_of(plot.shrubTypes, IsKnown<ShrubType>) &&
         glm::all(glm::lessThanEqual(HiddenBuilding::GetSize(plot), cell.size));
}

bool IsSound(const BuildingData& building, const CellData& /*cell*/) {
  return IsKnown(building.buildingType) &&
         std::ranges::all_of(building.brewletsInBuilding, IsKnown<ProcessState>, &BrewletInBuilding::state);
}

bool IsSound(const GardenManaTree::ManaTreeData& tree, const CellData& /*cell*/) {
  return IsKnown(tree.state);
}

bool IsSound(const GardenPortal::GardenPortalData& portal, const CellData& /*cell*/) {
  return std::ranges::all_of(portal.collectedGems, IsKnown<PortalGems>);
}

bool IsSound(const GardenGemRock::GemRockData& rock, const CellData& /*cell*/) {
  return IsKnown(rock.gemType);
}

template <class Kind>
bool HoldsSound(const CellData& cell) {
  const std::optional<Kind> record = cell.data.empty() ? Kind{} : FromJsonText<Kind>(cell.data);
  return record && IsSound(*record, cell);
}

}  // namespace

bool HasSoundRecord(const CellData& cell) {
  switch (cell.cellType) {
    case CellType::Shrub:
      return HoldsSound<GardenShrub::ShrubCellData>(cell);
    case CellType::FlowerBed:
      return HoldsSound<GardenFlowerbed::FlowerbedCellData>(cell);
    case CellType::BuriedTreasure:
      return HoldsSound<GardenBuriedTreasure::GardenBuriedTreasureCellData>(cell);
    case CellType::HiddenBuilding:
      return HoldsSound<HiddenBuilding::HiddenBuildingData>(cell);
    case CellType::Building:
      return HoldsSound<BuildingData>(cell);
    case CellType::MultiCell:
      return HoldsSound<MultiCellData>(cell);
    case CellType::ManaTree:
      return HoldsSound<GardenManaTree::ManaTreeData>(cell);
    case CellType::Portal:
      return HoldsSound<GardenPortal::GardenPortalData>(cell);
    case CellType::PortalGem:
      return HoldsSound<GardenGemRock::GemRockData>(cell);
    case CellType::Egg:
      return HoldsSound<GardenSuperCreatureEgg::EggData>(cell);
    case CellType::Empty:
    case CellType::Cauldron:
      return true;
  }
  return false;
}

bool CanBePlayed(const GardenGrid& grid, Vec2Int position) {
  const CellData& cell = *grid.GetCell(position);
  if (!IsKnown(cell.cellType) || !grid.IsWhole(position)) {
    return false;
  }
  if (cell.cellType == CellType::MultiCell) {
    return CanBePlayed(grid, GardenGrid::OwnerPositionOf(cell));
  }
  CellData fresh = cell;
  fresh.data.clear();
  return HasSoundRecord(cell) || HasSoundRecord(fresh);
}
