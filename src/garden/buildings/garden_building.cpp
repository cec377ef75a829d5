// Loading, buying and constructing a building.

#include "garden/buildings/garden_building.h"

#include "engine/core/lists.h"
#include "foundation/audio/haptic_feedback_controller.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/garden_controller.h"
#include "garden/poi/rewards.h"
#include "garden/screens/garden_building_canvas.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "publisher/glue/tj.h"

using QuillfernExtension::HapticFeedbackController;

namespace {

constexpr float kCanvasHeight = 1.5f;

}  // namespace

void GardenBuilding::AddToFocusList(Ref<GardenBuilding> b) {
  if (!Contains(buildingsToFocusOn, b)) {
    buildingsToFocusOn.push_back(b);
  }
}

void GardenBuilding::RemoveFromFocusList(Ref<GardenBuilding> b) {
  b->data.hasFocussed = true;
  RemoveFirst(buildingsToFocusOn, b);
}

Ref<GardenBuilding> GardenBuilding::NextToFocusOn() {
  // A building of a garden being rebuilt is switched off until the frame ends, when it is destroyed: as good
  // as gone.
  std::erase_if(buildingsToFocusOn, [](const Ref<GardenBuilding>& b) { return !b || !b->IsRunning(); });
  return buildingsToFocusOn.empty() ? nullptr : buildingsToFocusOn.front();
}

const MeshAssets::BuildingMesh& GardenBuilding::Catalogue() const {
  const MeshAssets::BuildingMesh* record = MeshAssets::GetBuildingData(data.buildingType);
  if (!record) {
    throw EngineFault("the catalogue has no building " + EnumName(data.buildingType));
  }
  return *record;
}

void GardenBuilding::LoadCellData() {
  data = ReadKindRecord<BuildingData>();
  data.isStaminaRegen = Catalogue().isStaminaRegen;
  if (data.purchased) {
    return;
  }
  baseData->isReadyToExecute = false;
  AddClickArrow("点击建造\n" + Rewards::Lines(Catalogue().rockCost, Catalogue().woodCost), data.buildingType,
                true);
  if (!data.hasFocussed) {
    AddToFocusList(this);
  }
}

void GardenBuilding::LoadMesh() {
  FitCollider();
  // A slot left to claim keeps its arrow through a restart, as it has it in play until it is collected.
  if (!data.purchased || HasSlotToClaim()) {
    AddArrow();
  }
  if (data.constructed) {
    CreateBuildingMesh();
  } else {
    for (const Vec2Int& cell : CellsOf(Cell(), baseData->size)) {
      SetBluePrintMesh(cell);
    }
  }
  buildingCanvas = Instantiate(LevelAssets::Instance()->buildingCanvas,
                               CenterPosition() + kUp * kCanvasHeight, Quat(), Owner());
  ShowFirstSlot();
}

void GardenBuilding::CreateBuildingMesh() {
  buildingMesh = PlaceAtCenter(Catalogue().buildingObj)->Get<BuildingMesh>();
  buildingMesh->buildingType = data.buildingType;
  if (!data.brewletsInBuilding.empty()) {
    return;
  }
  for (int i = 0; i < Count(buildingMesh->brewletPositions); ++i) {
    data.brewletsInBuilding.push_back({.slotIdx = i,
                                       .processDuration = static_cast<float>(Catalogue().processDuration),
                                       .processDelay = static_cast<float>(Catalogue().processCooldown)});
  }
}

void GardenBuilding::Purchase() {
  if (!Rewards::TryPay(Catalogue().rockCost, Catalogue().woodCost)) {
    HapticFeedbackController::TriggerHaptics(HapticPreset::Failure);
    return;
  }
  DoPurchase();
  TJ::Self_Explore_Build(EnumName(data.buildingType));
}

void GardenBuilding::DoPurchase() {
  HapticFeedbackController::TriggerHaptics(HapticPreset::Success);
  data.purchased = true;
  baseData->isReadyToExecute = true;
  RemoveClickArrow();
  RemoveArrow();
  Rewards::Burst(MeshAssets::Instance()->buyBuildingPfx, CenterPosition());
  if (const Ref<GardenBrewlet> builder = Controller()->GetBrewletForTapCommand(this)) {
    // Idle again before it sets off, as for every tap command: if the walk cannot start it is not left busy
    // for good.
    builder->Recall();
    builder->GoToPOI(this);
  }
}

void GardenBuilding::Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  GardenPOI::Execute(brewlet, onUpdate);
  buildingCanvas->ShowSkipExecute(!data.constructed);
}

void GardenBuilding::ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  GardenPOI::ResumeExecute(brewlet, onUpdate);
  buildingCanvas->ShowSkipExecute(!data.constructed);
}

void GardenBuilding::CancelExecute() {
  GardenPOI::CancelExecute();
  // Its one job is to be built, so a job that a save names in vain leaves a built building as it was.
  baseData->isReadyToExecute = data.purchased && !data.constructed;
  // The video can be had only while somebody builds.
  buildingCanvas->Hide();
}

void GardenBuilding::OnMultiCellExecuteStart(Vec2Int, Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  Execute(brewlet, onUpdate);
}

void GardenBuilding::OnMultiCellExecuteResume(Vec2Int, Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  ResumeExecute(brewlet, onUpdate);
  buildingCanvas->ShowSkipExecute(!data.constructed);
}

void GardenBuilding::OnMultiCellExecuteDone(Vec2Int) {
  if (std::exchange(data.constructed, true)) {
    return;
  }
  DeleteBluePrintParts();
  CreateBuildingMesh();
  Controller()->MultiCellPostProcess(*baseData, [](CellData& cell) { cell.isExecuteCompleted = true; });
  RemoveArrow();
  buildingCanvas->Hide();
}

bool GardenBuilding::TryFinishConstruct() {
  if (!LevelAssets::Funnel()->finishConstructionRV || !data.purchased || data.constructed ||
      !baseData->isExecuting) {
    return false;
  }
  ShowVideo("ContructBuilding_RV", [this](bool success) {
    if (!success || baseData->isExecuteCompleted) {
      return;
    }
    const Ref<GardenBrewlet> builder = Occupant();
    ExecuteComplete(builder);
    if (builder) {
      builder->ActivateIdleBrewlet();
    }
  });
  return false;
}
