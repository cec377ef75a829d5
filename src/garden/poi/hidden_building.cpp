/*
 * Runs a plot whose cells are cleared separately until what it hides can be shown. LoadMesh
 * completes the list of shrub kinds, then gives each cell a pooled model or, if it is cleared, the
 * blueprint mesh. Jobs on secondary cells are handed back to those cells, and each finished cell,
 * the origin included, passes through OnMultiCellExecuteDone. When that finds the whole plot
 * cleared, Reveal replaces it.
 */
#include "garden/poi/hidden_building.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "garden/buildings/garden_mana_tree.h"
#include "garden/buildings/garden_portal.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_pool.h"
#include "garden/poi/multi_cell_poi.h"
#include "garden/poi/rewards.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"

namespace {

/// A cell for which the record names nothing gets one of the first kinds.
constexpr int kDrawnKinds = 3;

}  // namespace

void HiddenBuilding::HiddenBuildingData::Describe(Fields& fields) {
  fields.Value("hiddenBuildingType", hiddenBuildingType);
  fields.Value("buildingType", buildingType);
  fields.Value("shrubTypes", shrubTypes);
}

Vec2Int HiddenBuilding::GetSize(const HiddenBuildingData& record) {
  // A building's size comes from the mesh catalogue, and the other two sizes from their prefabs.
  // The 1 by 1 below the switch is reached only by a number outside the enum, as a damaged record
  // might hold.
  switch (record.hiddenBuildingType) {
    case HiddenBuildingType::Building:
      return MeshAssets::GetBuildingSize(record.buildingType);
    case HiddenBuildingType::ManaTree:
      return LevelAssets::GetPOI(CellType::ManaTree).As<GardenManaTree>()->size;
    case HiddenBuildingType::Portal:
      return LevelAssets::GetPOI(CellType::Portal).As<GardenPortal>()->size;
  }
  return Vec2Int(1);
}

void HiddenBuilding::Describe(Fields& fields) {
  fields.Value("destroyFX", destroyFX);
}

ShrubType HiddenBuilding::GetShrubType(Vec2Int cell) const {
  const Vec2Int offset = cell - Cell();
  // The list runs along y first, then x. In a plot of 2 by 3, offset (1, 2) is entry 1 * 3 + 2 =
  // 5, the last of six. The order must match that of CellsOf, by which DrawMissingShrubs fills the
  // list, and a cell outside the plot may read another's entry or throw.
  return data.shrubTypes.at(offset.x * baseData->size.y + offset.y);
}

Ref<GardenPOI> HiddenBuilding::CellOf(Ref<Collider> collider) const {
  // A collider's place in cols is also its cell's place in GetMultiCells, so both lists must keep
  // the same order.
  const int index = IndexOf(cols, collider);
  return index < 0 ? nullptr : GetMultiCells().at(index);
}

bool HiddenBuilding::IsCleared(Vec2Int cell) const {
  return Controller()->grid.GetCell(cell)->isExecuteCompleted;
}

void HiddenBuilding::LoadMesh() {
  // This comes first because GetShrubType below throws for a cell that has no entry yet.
  DrawMissingShrubs();
  cellMesh = CellArray<Ref<ShrubObject>>(baseData->size);
  for (const Vec2Int& cell : CellsOf(Cell(), baseData->size)) {
    if (IsCleared(cell)) {
      SetBluePrintMesh(cell);
    } else {
      const Vec3 position = Controller()->grid.GridPosToWorld(cell);
      cellMesh[cell - Cell()] = GardenPool::GetShrub(GetShrubType(cell), Owner(), position);
    }
  }
  if (IsMultiCell()) {
    AddOriginCollider();
  }
}

// For the cleared cells too: each cell's kind is found by its place in the list, so one drawn only for the
// cells still overgrown would be read for another cell, and the last ones would read past the list's end.
void HiddenBuilding::DrawMissingShrubs() {
  const std::vector<Vec2Int> cells = CellsOf(Cell(), baseData->size);
  // Saved entries stay as they are. With 4 cells and 2 saved kinds, only cells 2 and 3 are drawn,
  // and just these get a new duration, since it depends on the kind drawn.
  for (size_t i = data.shrubTypes.size(); i < cells.size(); ++i) {
    const auto drawn = static_cast<ShrubType>(Random().Int(0, kDrawnKinds));
    data.shrubTypes.push_back(drawn);
    Controller()->grid.GetCell(cells[i])->executeDuration = Controller()->GetShrubExecuteDuration(drawn);
  }
}

void HiddenBuilding::AddOriginCollider() {
  const Ref<SceneObject> holder = SceneObject::Create("Col", Owner());
  holder->SetLayer(Layers::IndexOf("Garden"));
  const Ref<BoxCollider> box = holder->Add<BoxCollider>();
  box->isTrigger = true;
  box->size = Vec3(Controller()->grid.cellSize);
  cols.push_back(box);
}

void HiddenBuilding::ReturnPoolObjs() {
  // The array's own size is used, so the walk fits what LoadMesh made. Cleared cells hold null,
  // which ReturnShrub ignores, and so does every cell on a second call.
  for (const Vec2Int& offset : CellsOf({0, 0}, cellMesh.Size())) {
    GardenPool::ReturnShrub(std::exchange(cellMesh[offset], nullptr));
  }
}

void HiddenBuilding::MultiCellWasTapped(Vec2Int gridPos) {
  // A cleared cell has no model, so a tap on it gives no feedback.
  if (const Ref<ShrubObject> shrub = cellMesh[gridPos - Cell()]) {
    PlayTapFeedback(shrub->Owner());
  }
}

void HiddenBuilding::OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet,
                                             const Action& onUpdate) {
  // No duration is copied from the owner here, unlike in GardenShrub, because each cell has its
  // own kind of shrub and its own duration.
  SecondaryAt(cellPos)->BaseExecute(brewlet, onUpdate);
}

void HiddenBuilding::OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet,
                                              const Action& onUpdate) {
  SecondaryAt(cellPos)->BaseResumeExecute(brewlet, onUpdate);
}

void HiddenBuilding::CancelExecute() {
  GardenPOI::CancelExecute();
  baseData->isReadyToExecute = true;
}

void HiddenBuilding::OnMultiCellExecuteCancel(Vec2Int cellPos) {
  const Ref<MultiCellPOI> cell = SecondaryAt(cellPos);
  cell->BaseCancelExecute();
  // Only this cell is made ready again; progress is not shared, as the cells are separate jobs.
  cell->baseData->isReadyToExecute = true;
}

void HiddenBuilding::OnMultiCellExecuteDone(Vec2Int cellPos) {
  GiveShrubReward(GetShrubType(cellPos));
  // Emptying the entry keeps ReturnPoolObjs from returning the same model again later, when
  // another user may already have it.
  GardenPool::ReturnShrub(std::exchange(cellMesh[cellPos - Cell()], nullptr));
  SetBluePrintMesh(cellPos);
  Rewards::Burst(destroyFX, Controller()->grid.GridPosToWorld(cellPos));
  ShowExecuteCompleteIntersitial("Idle_ClearedBush");
  // This cell is among those tested, so the plot is revealed only if its isExecuteCompleted was
  // set before this call.
  if (std::ranges::all_of(CellsOf(Cell(), baseData->size),
                          [this](Vec2Int cell) { return IsCleared(cell); })) {
    Reveal();
  }
}

void HiddenBuilding::Reveal() {
  const Ref<GardenController> garden = Controller();
  // The plot must leave the grid first, since its replacement goes to the same origin cell.
  garden->RemoveGardenPOI(Cell());
  switch (data.hiddenBuildingType) {
    case HiddenBuildingType::Building:
      garden->AddBuildingPOI(Cell(), data.buildingType);
      break;
    case HiddenBuildingType::ManaTree:
      garden->AddManaTreePOI(Cell());
      break;
    case HiddenBuildingType::Portal:
      garden->AddPortalPOI(Cell());
      break;
  }
}
