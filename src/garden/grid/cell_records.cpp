/*
 * Judges whether the saved cells of a garden can be used. RecordStateOf picks the record type by
 * the cell's kind, and StateOf reads the JSON into a fresh record of that type to see how much
 * survives. CanBePlayed builds on this for a position in the grid and judges a covered cell by its
 * owner.
 */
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

/// Enums are saved as numbers.
template <class Enum>
bool IsKnown(Enum value) {
  return std::ranges::count(EnumEntries<Enum>(), static_cast<int>(value), &EnumEntry::value) > 0;
}

/// For the kinds of which every record that can be read will do.
bool IsSound(const auto& /*record*/, const CellData& /*cell*/) {
  return true;
}

// Preferred to the general one as an exact match. An overload for another kind must also stand
// above StateOf, or the template would not find it.
bool IsSound(const HiddenBuilding::HiddenBuildingData& plot, const CellData& cell) {
  // Both axes must fit: a 2 by 3 plot fits a 3 by 3 footprint, a 4 by 1 plot does not.
  return glm::all(glm::lessThanEqual(HiddenBuilding::GetSize(plot), cell.size));
}

template <class Kind>
RecordState StateOf(const CellData& cell) {
  if (cell.data.empty()) {
    return RecordState::Whole;
  }
  bool isWhole = true;
  const std::optional<Json> json = Json::ParseSalvaging(cell.data, &isWhole);
  if (!json || !json->IsObject()) {
    return RecordState::Unsound;
  }
  Kind record{};
  // The salvage stands on the left so that it runs even when the parse lost something; the other
  // way round, && would skip it and leave the record at its defaults.
  isWhole = SalvageRecordJson(Fields::Of(record), *json).empty() && isWhole;
  if (!IsSound(record, cell)) {
    return RecordState::Unsound;
  }
  return isWhole ? RecordState::Whole : RecordState::InPart;
}

}  // namespace

RecordState RecordStateOf(const CellData& cell) {
  switch (cell.cellType) {
    case CellType::Shrub:
      return StateOf<GardenShrub::ShrubCellData>(cell);
    case CellType::FlowerBed:
      return StateOf<GardenFlowerbed::FlowerbedCellData>(cell);
    case CellType::BuriedTreasure:
      return StateOf<GardenBuriedTreasure::GardenBuriedTreasureCellData>(cell);
    case CellType::HiddenBuilding:
      return StateOf<HiddenBuilding::HiddenBuildingData>(cell);
    case CellType::Building:
      return StateOf<BuildingData>(cell);
    case CellType::MultiCell:
      return StateOf<MultiCellData>(cell);
    case CellType::ManaTree:
      return StateOf<GardenManaTree::ManaTreeData>(cell);
    case CellType::Portal:
      return StateOf<GardenPortal::GardenPortalData>(cell);
    case CellType::PortalGem:
      return StateOf<GardenGemRock::GemRockData>(cell);
    case CellType::Egg:
      return StateOf<GardenSuperCreatureEgg::EggData>(cell);
    case CellType::Empty:
    case CellType::Cauldron:
      return RecordState::Whole;
  }
  // Reached by a number that matches none of the kinds above.
  return RecordState::Unsound;
}

bool HasSoundRecord(const CellData& cell) {
  return RecordStateOf(cell) != RecordState::Unsound;
}

bool CanBePlayed(const GardenGrid& grid, Vec2Int position) {
  const CellData& cell = *grid.GetCell(position);
  if (!IsKnown(cell.cellType) || !grid.IsWhole(position)) {
    return false;
  }
  if (cell.cellType == CellType::MultiCell) {
    return CanBePlayed(grid, GardenGrid::OwnerPositionOf(cell));
  }
  // The copy stands for the cell begun afresh. StateOf calls an empty text Whole, so a broken
  // record alone does not rule the cell out.
  CellData fresh = cell;
  fresh.data.clear();
  return HasSoundRecord(cell) || HasSoundRecord(fresh);
}
