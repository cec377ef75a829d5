/*
 * Runs a shrub from its loading to what it leaves behind. Loading borrows a model from GardenPool,
 * and ReturnPoolObjs gives it back. A job begun from a secondary cell arrives through the
 * OnMultiCell methods, which run it on that cell, while every finished job ends in the one
 * ExecuteDone. That pays the reward, frees the cell, opens the neighbours and may leave a chest,
 * an egg or a decoration.
 */
#include "garden/poi/garden_shrub.h"

#include "foundation/save/player_data.h"
#include "garden/garden_controller.h"
#include "garden/poi/garden_pool.h"
#include "garden/poi/multi_cell_poi.h"
#include "garden/poi/rewards.h"
#include "level/content/mesh_assets.h"

namespace {

Ref<ParticleEmitter> BreakEffectOf(ShrubType shrubType) {
  const Ref<MeshAssets> assets = MeshAssets::Instance();
  switch (shrubType) {
    case ShrubType::TallGrass:
      return assets->breakShrub_Leaves;
    case ShrubType::Rock_01:
    case ShrubType::Rock_02:
    case ShrubType::Rock_03_large:
      return assets->breakShrub_Rock;
    // Every type not listed above breaks as wood, so a new kind of stone needs its own case.
    default:
      return assets->breakShrub_Wood;
  }
}

}  // namespace

void GardenShrub::ShrubCellData::Describe(Fields& fields) {
  fields.Value("spawnChest", spawnChest);
  fields.Value("shrubType", shrubType);
  fields.Value("decorationType", decorationType);
}

void GardenShrub::LoadCellData() {
  data = ReadKindRecord<ShrubCellData>();
  shrubObject = GardenPool::GetShrub(data.shrubType, Owner(), CenterPosition());
  FitCollider();
}

void GardenShrub::ReturnPoolObjs() {
  // The field is emptied as the model goes back. A second call, such as the one from OnDestroy,
  // then passes null, which ReturnShrub ignores, and the model is not returned twice.
  GardenPool::ReturnShrub(std::exchange(shrubObject, nullptr));
}

void GardenShrub::OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet,
                                          const Action& onUpdate) {
  const Ref<MultiCellPOI> cell = SecondaryAt(cellPos);
  // The secondary cell runs the job on its own record, so it takes over the owner's duration
  // first.
  cell->baseData->executeDuration = baseData->executeDuration;
  cell->BaseExecute(brewlet, onUpdate);
}

void GardenShrub::OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet,
                                           const Action& onUpdate) {
  SecondaryAt(cellPos)->BaseResumeExecute(brewlet, onUpdate);
}

void GardenShrub::CancelExecute() {
  GardenPOI::CancelExecute();
  baseData->isReadyToExecute = true;
}

void GardenShrub::OnMultiCellExecuteCancel(Vec2Int cellPos) {
  const Ref<MultiCellPOI> cell = SecondaryAt(cellPos);
  cell->BaseCancelExecute();
  cell->baseData->isReadyToExecute = true;
  // The next Brewlet may go on from any side.
  float progress = 0;
  // The first pass finds the furthest progress and the second writes it to the cells. With 0, 0.4
  // and 0 saved, each becomes 0.4, so work continues from there.
  Controller()->MultiCellPostProcess(
      *baseData, [&](CellData& cell) { progress = std::max(progress, cell.savedProgress); });
  Controller()->MultiCellPostProcess(*baseData, [&](CellData& cell) { cell.savedProgress = progress; });
}

void GardenShrub::ExecuteDone() {
  const Ref<GardenController> garden = Controller();
  garden->MultiCellPostProcess(*baseData, &CellData::ExecuteComplete);
  GiveShrubReward(data.shrubType);
  // The shrub leaves the grid before LeaveFind and AddDecoration put something on the same cell.
  garden->RemoveGardenPOI(Cell());
  for (const Vec2Int& side : {Vec2Int(0, 1), Vec2Int(0, -1), Vec2Int(-1, 0), Vec2Int(1, 0)}) {
    MakeNeigborInteractable(Cell() + side);
  }
  LeaveFind();
  if (data.decorationType != DecorationType::None) {
    garden->AddDecoration(Cell(), data.decorationType);
  }
  // Its copy is not kept: it removes itself once played, and nothing asks for it.
  Rewards::Burst(BreakEffectOf(data.shrubType), CenterPosition());
  ShowExecuteCompleteIntersitial("Idle_ClearedBush");
}

void GardenShrub::MakeNeigborInteractable(Vec2Int cell) {
  // An empty cell or another kind of point gives an empty result here and is left alone.
  if (const auto neighbour = Controller()->GetGardenPOI(cell).As<GardenShrub>()) {
    neighbour->baseData->isReadyToExecute = true;
  }
}

void GardenShrub::LeaveFind() {
  if (!data.spawnChest) {
    Controller()->TryAddEggPOI(Cell());
  } else if (Controller()->ChestCount() < PlayerData::LootTableIngredientCountRemaining()) {
    Controller()->AddBuriedTreasurePOI(Cell());
  }
}
