// Placing and removing what stands on the grid.

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/common/editor_actions.h"
#include "garden/buildings/building_data.h"
#include "garden/buildings/garden_gem_rock.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/grid/garden_clock.h"
#include "garden/poi/garden_buried_treasure.h"
#include "garden/poi/garden_shrub.h"
#include "garden/poi/garden_super_creature_egg.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"

namespace {

// Keeps two layers in step: the CellData records in grid and the live objects in pois. The methods
// that add a kind of point build a record with GetDefaultBaseData, put the kind's own data into it
// as JSON text, and pass it to AddGardenPOI, which clears the cell, stores the record, links the
// other cells of the footprint and creates the object. RemoveGardenPOI undoes this and may have
// the portal check itself again. Decorations take a separate path, through the grid's decoration
// list and the decorations map.
constexpr float kDefaultDuration = -1;
constexpr float kChanceOfNoEgg = 0.2f;

/// The footprint that a kind's template declares.
template <class Kind>
Vec2Int SizeOf(CellType cellType) {
  // The template of this cell type must exist and be a Kind, since its size is read straight away.
  return LevelAssets::GetPOI(cellType).As<Kind>()->size;
}

// A footprint of 2 by 2 gives three cells, one of 1 by 1 gives none. That empty list is what ends
// the recursion in AddGardenPOI and RemoveGardenPOI.
std::vector<Vec2Int> SecondaryCellsOf(const CellData& owner) {
  std::vector<Vec2Int> cells = CellsOf(owner.gridPosition, owner.size);
  RemoveFirst(cells, owner.gridPosition);
  return cells;
}

bool MayBlockPortal(CellType cellType) {
  return cellType == CellType::Shrub || cellType == CellType::BuriedTreasure ||
         cellType == CellType::MultiCell || cellType == CellType::PortalGem;
}

}  // namespace

std::shared_ptr<CellData> GardenController::GetDefaultBaseData(Vec2Int cell, CellType cellType, Vec2Int size,
                                                               float executeDuration,
                                                               std::string data) const {
  // The position is not set below, so it has to come with the default record: AddGardenPOI reads
  // the cell from it.
  const std::shared_ptr<CellData> record = grid.GetDefault(cell.x, cell.y);
  record->data = std::move(data);
  record->cellType = cellType;
  record->size = size;
  // With -1 the record gets defaultExecuteTime, while 0 is kept as a real duration.
  record->executeDuration = executeDuration >= 0 ? executeDuration : defaultExecuteTime;
  // A chest can be worked at once. Shrubs and hidden buildings start as not ready and wait for
  // PostProcessPOI.
  record->isReadyToExecute = cellType == CellType::BuriedTreasure;
  record->isExecuteCompleted = cellType == CellType::ManaTree || cellType == CellType::Portal ||
                               cellType == CellType::Cauldron || cellType == CellType::Egg;
  return record;
}

std::shared_ptr<CellData> GardenController::GetDefaultBaseData(Vec2Int cell, CellType cellType,
                                                               float executeDuration,
                                                               std::string data) const {
  return GetDefaultBaseData(cell, cellType, Vec2Int(1), executeDuration, std::move(data));
}

void GardenController::AddGardenPOI(const std::shared_ptr<CellData>& baseData, bool postProcess) {
  const Vec2Int cell = baseData->gridPosition;
  // The old point must go before SetCell replaces its record, because the removal reads the old
  // size from there to find the other cells.
  if (GetGardenPOI(cell)) {
    RemoveGardenPOI(cell);
  }
  grid.SetCell(baseData);
  for (const Vec2Int& secondary : SecondaryCellsOf(*baseData)) {
    const std::string link = ToJsonText(MultiCellData{cell});
    // Each secondary cell gets a record of size 1 whose data points back to the owner: a 2 by 2
    // building at (3, 4) leaves three such records, all holding (3, 4). They skip post-processing,
    // since the owner's covers the whole footprint.
    AddGardenPOI(GetDefaultBaseData(secondary, CellType::MultiCell, baseData->executeDuration, link), false);
  }
  CreatePOIObj(*baseData);
  if (postProcess) {
    PostProcessPOI(cell.x, cell.y);
  }
}

void GardenController::CreatePOIObj(const CellData& cellData) {
  const Ref<GardenPOI> kind = LevelAssets::GetPOI(cellData.cellType);
  // A cell type without a template keeps its record in the grid but gets no object, so
  // GetGardenPOI stays empty there.
  if (!kind) {
    return;
  }
  const Ref<GardenPOI> poi = Instantiate(kind, Owner());
  // Entered before the point loads, so that a lookup of this cell during LoadCell or LoadMesh
  // already finds it.
  pois[cellData.gridPosition] = poi;
  poi->LoadCell(cellData.gridPosition);
  if (loadMesh) {
    poi->LoadMesh();
  }
}

void GardenController::PostProcessPOI(int x, int y) {
  const CellData& record = *grid.GetCell(x, y);
  if (record.cellType == CellType::Shrub || record.cellType == CellType::HiddenBuilding) {
    // Marks the record of every cell in the footprint, not just the owner's: four records for a
    // size of 2 by 2.
    MultiCellPostProcess(record, [](CellData& cell) { cell.isReadyToExecute = true; });
  }
}

void GardenController::MultiCellPostProcess(const CellData& cellData,
                                            const std::function<void(CellData&)>& action) const {
  for (const Vec2Int& cell : CellsOf(cellData.gridPosition, cellData.size)) {
    action(*grid.GetCell(cell));
  }
}

// Resets the record in place instead of replacing it, then takes down the object. The cell must
// lie inside the grid, as its record is used untested.
void GardenController::RemoveGardenPOI(Vec2Int cell) {
  const std::shared_ptr<CellData> record = grid.GetCell(cell);
  // An empty cell keeps the size of what stood there, so that must not be removed a second time.
  if (record->cellType != CellType::Empty) {
    for (const Vec2Int& secondary : SecondaryCellsOf(*record)) {
      RemoveGardenPOI(secondary);
    }
  }
  // The type is emptied before the object goes, so code that runs during the teardown sees a free
  // cell. The old type is kept for the portal test at the end.
  const CellType removed = std::exchange(record->cellType, CellType::Empty);
  record->isReadyToExecute = false;
  record->isExecuting = false;
  record->data.clear();
  record->executingBrewletId = -1;

  if (const Ref<GardenPOI> poi = std::exchange(pois[cell], nullptr)) {
    poi->ReturnPoolObjs();
    poi->Owner()->SetActive(false);
    EditorActions::DestroyImmidiate(poi->Owner());
  }
  // Comes after the cell is emptied, or the portal would still count it. For a gem rock of 2 by 2
  // the three secondary cells are checked first, while the owner still stands; the last check, for
  // the owner, finds the whole footprint free.
  if (MayBlockPortal(removed)) {
    CheckPortal();
  }
}

void GardenController::CheckPortal() {
  if (portalPOI) {
    portalPOI->CheckIfUpgradable();
  }
}

void GardenController::AddBuriedTreasurePOI(Vec2Int cell, bool postProcess) {
  AddGardenPOI(GetDefaultBaseData(cell, CellType::BuriedTreasure, buriedTreasureExecuteDuration, ""),
               postProcess);
}

void GardenController::TryAddEggPOI(Vec2Int cell, bool postProcess) {
  if (Random().Value() > kChanceOfNoEgg) {
    AddEggPOI(cell, postProcess);
  }
}

void GardenController::AddEggPOI(Vec2Int cell, bool postProcess) {
  if (eggPOI || !superCreatures.empty()) {
    return;
  }
  // The end is stored as a moment on the clock, not as time left, so nothing has to count it down
  // while the garden is closed.
  const GardenSuperCreatureEgg::EggData egg{
      .endTimeTick = GardenClock::FromNow(GardenSuperCreatureEgg::EggData::kSeconds)};
  AddGardenPOI(GetDefaultBaseData(cell, CellType::Egg, kDefaultDuration, ToJsonText(egg)), postProcess);
  eggPOI = GetGardenPOI(cell).As<GardenSuperCreatureEgg>();
}

void GardenController::AddBuildingPOI(Vec2Int cell, BuildingType buildingType, bool postProcess) {
  const Vec2Int size = MeshAssets::GetBuildingSize(buildingType);
  const auto duration = static_cast<float>(MeshAssets::GetBuildingData(buildingType)->contructDuration);
  BuildingData building;
  building.buildingType = buildingType;
  AddGardenPOI(GetDefaultBaseData(cell, CellType::Building, size, duration, ToJsonText(building)),
               postProcess);
}

void GardenController::AddManaTreePOI(Vec2Int cell, bool postProcess) {
  const Vec2Int size = SizeOf<GardenManaTree>(CellType::ManaTree);
  const std::string data = ToJsonText(GardenManaTree::ManaTreeData{});
  AddGardenPOI(GetDefaultBaseData(cell, CellType::ManaTree, size, kDefaultDuration, data), postProcess);
}

void GardenController::AddPortalPOI(Vec2Int cell, bool postProcess) {
  const Vec2Int size = SizeOf<GardenPortal>(CellType::Portal);
  const std::string data = ToJsonText(GardenPortal::GardenPortalData{});
  AddGardenPOI(GetDefaultBaseData(cell, CellType::Portal, size, kDefaultDuration, data), postProcess);
  // Rocks mined while the portal lay hidden have kept their gems for it.
  for (const Ref<GardenGemRock>& rock : std::vector(uncollectedGems)) {
    rock->DeliverGem();
  }
}

void GardenController::AddPortalGemPOI(Vec2Int cell, PortalGems gemType, bool postProcess) {
  const Vec2Int size = SizeOf<GardenGemRock>(CellType::PortalGem);
  const std::string data = ToJsonText(GardenGemRock::GemRockData{gemType});
  AddGardenPOI(GetDefaultBaseData(cell, CellType::PortalGem, size, kDefaultDuration, data), postProcess);
}

void GardenController::AddDecoration(Vec2Int cell, DecorationType decorationType) {
  grid.SetDecoration(cell, decorationType);
  CreateDecorationObj(cell, decorationType);
}

void GardenController::CreateDecoration() {
  // The map is emptied before the objects are destroyed, so CreateDecorationObj starts with fresh
  // entries and meets none of the old objects again.
  for (const auto& [cell, object] : std::exchange(decorations, {})) {
    EditorActions::DestroyImmidiate(object);
  }
  for (const GardenGrid::Decoration& decoration : grid.decorations) {
    CreateDecorationObj(decoration.pos, decoration.decorationType);
  }
}

void GardenController::CreateDecorationObj(Vec2Int cell, DecorationType decorationType) {
  // A cell holds one decoration object at most: a new cell gets an empty entry here, and an older
  // object is destroyed before its successor takes the entry.
  Ref<SceneObject>& object = decorations[{cell.x, cell.y}];
  EditorActions::DestroyImmidiate(object);
  if (const Ref<SceneObject> look = MeshAssets::GetDecoration(decorationType)) {
    object = Instantiate(look, grid.GridPosToWorld(cell), look->Rotation(), Owner());
  }
}

int GardenController::ChestCount() const {
  const auto isChest = [](const Ref<GardenPOI>& poi) { return IsPOICellType(poi, CellType::BuriedTreasure); };
  return static_cast<int>(std::ranges::count_if(pois, isChest));
}

bool GardenController::IsEmptyCell(int x, int y) const {
  // The bounds test must come first, as it keeps GetCell from being asked for a cell outside the
  // grid. Cells with buildings or chests pass too.
  return grid.IsInsideGrid(x, y) && grid.GetCell(x, y)->cellType != CellType::Shrub;
}

void GardenController::AddUncollectedGem(Ref<GardenGemRock> gem) {
  // Each rock is listed once, so the single RemoveFirst in RemoveUncollectedGem is enough to take
  // it out.
  if (!Contains(uncollectedGems, gem)) {
    uncollectedGems.push_back(gem);
  }
}

void GardenController::RemoveUncollectedGem(Ref<GardenGemRock> gem) {
  RemoveFirst(uncollectedGems, gem);
}

void GardenController::CollectedGem(PortalGems gemType) {
  portalPOI->CollectedGem(gemType);
}

void GardenController::PrintStats() const {
  int wood = 0;
  int rocks = 0;
  int chests = 0;
  int videoChests = 0;
  for (const Ref<GardenPOI>& poi : pois) {
    if (const auto shrub = poi.As<GardenShrub>()) {
      wood += MeshAssets::GetShrubData(shrub->data.shrubType)->woodReward;
      rocks += MeshAssets::GetShrubData(shrub->data.shrubType)->rockReward;
    } else if (const auto chest = poi.As<GardenBuriedTreasure>()) {
      ++(chest->data.isRV ? videoChests : chests);
    }
  }
  // Label and number are joined without a space: 12 wood logs as WOOD12.
  LogInfo("WOOD" + ToText(wood));
  LogInfo("ROCK" + ToText(rocks));
  LogInfo("CHESTS" + ToText(chests));
  LogInfo("RV_CHESTS" + ToText(videoChests));
}
