/*
 * Binds a point to the grid's record of its cell and keeps the two in step. Loading adopts the
 * shared record, moves the object and lets the kind read its own part; saving turns that part into
 * text again and hands the cell back to the grid. Who works here is not stored as a link but found
 * through the Brewlets' own data, with the last answer cached.
 */
#include "garden/poi/garden_poi.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "foundation/screens/canvas_controller.h"
#include "garden/agents/garden_brewlet.h"
#include "garden/garden_controller.h"
#include "garden/grid/cell_records.h"
#include "garden/poi/multi_cell_poi.h"
#include "garden/screens/garden_progress_bar.h"
#include "garden/screens/ui_building_process_reward.h"
#include "level/content/level_assets.h"
#include "level/content/level_funnel.h"
#include "shell/game/game_manager.h"
#include "shell/screens/ui_chest_reward.h"

namespace {

bool IsBoundFor(const GardenBrewlet& brewlet, Vec2Int cell) {
  return brewlet.brewletData->HasPOI() && brewlet.brewletData->poiPosition == cell;
}

template <class Popup>
bool IsOpen() {
  // A popup that does not exist counts as closed.
  const Ref<Popup> popup = CanvasController::GetPopup<Popup>();
  return popup && popup->Owner()->IsActive();
}

}  // namespace

Ref<GardenController> GardenPOI::Controller() const {
  if (!_controller) {
    // Looked up on first use and then kept, which is why the field is mutable.
    _controller = Owner()->GetInParent<GardenController>();
  }
  return _controller;
}

Vec3 GardenPOI::CenterPosition() const {
  const GardenGrid& grid = Controller()->grid;
  // The mean of the first and last cell: a 3 by 2 footprint at (4, 5) runs to (6, 6), so its
  // middle lies at (5, 5.5) in cells. For a single cell both are the same.
  return (grid.GridPosToWorld(Cell()) + grid.GridPosToWorld(Cell() + baseData->size - 1)) / 2.0f;
}

std::vector<Ref<GardenPOI>> GardenPOI::GetMultiCells() const {
  std::vector<Ref<GardenPOI>> points;
  for (const Vec2Int& cell : CellsOf(Cell(), baseData->size)) {
    points.push_back(Controller()->GetGardenPOI(cell));
  }
  return points;
}

Ref<MultiCellPOI> GardenPOI::SecondaryAt(Vec2Int cellPos) const {
  return Controller()->GetGardenPOI(cellPos).As<MultiCellPOI>();
}

Ref<GardenBrewlet> GardenPOI::Occupant() {
  // The cached Brewlet is used only while it is running, still bound for this cell and named by
  // the record. Otherwise the list is searched again, so a Brewlet that turned elsewhere is not
  // reported.
  const bool isCurrent = _occupant && _occupant->IsRunning() && IsBoundFor(*_occupant, Cell()) &&
                         _occupant->brewletData->brewletId == baseData->executingBrewletId;
  if (!isCurrent) {
    _occupant = GetOccupant(Cell());
  }
  return _occupant;
}

Ref<GardenBrewlet> GardenPOI::GetOccupant(Vec2Int cellPos) {
  for (const Ref<GardenBrewlet>& brewlet : Controller()->brewlets) {
    if (IsBoundFor(*brewlet, cellPos)) {
      return brewlet;
    }
  }
  return nullptr;
}

Ref<GardenBrewlet> GardenPOI::GetFootprintOccupant() {
  for (const Vec2Int& cell : CellsOf(Cell(), baseData->size)) {
    if (const Ref<GardenBrewlet> brewlet = GetOccupant(cell)) {
      return brewlet;
    }
  }
  return nullptr;
}

void GardenPOI::LoadCell(Vec2Int gridPos) {
  const GardenGrid& grid = Controller()->grid;
  // Must come first, since Cell() and the footprint's size are read from this record from here on.
  baseData = grid.GetCell(gridPos);
  bluePrintParts = CellArray<Ref<SceneObject>>(baseData->size);
  Owner()->SetPosition(grid.GridPosToWorld(gridPos));
  unsoundRecord.reset();
  if (!HasSoundRecord(*baseData)) {
    LogWarning(Format("The garden's cell at ({0}, {1}) holds a record that cannot be used: {2}", gridPos.x,
                      gridPos.y, baseData->data));
    // Has to be settled before LoadCellData(), because ReadKindRecord() returns the default record
    // when this is set.
    unsoundRecord = UnsoundRecord{baseData->data, ""};
  }
  LoadCellData();
}

void GardenPOI::KeepUnsoundRecord() {
  if (unsoundRecord) {
    // Remembers what the point would save in its present state, so that SaveCell() can tell
    // whether anything has changed since.
    unsoundRecord->replacement = SaveCellData();
  }
}

void GardenPOI::SaveCell() {
  std::string text = SaveCellData();
  // As long as the text equals the remembered replacement, the unusable text stays in the cell.
  // The first different text overwrites it and drops the mark, and later saves write as usual.
  if (!unsoundRecord || text != unsoundRecord->replacement) {
    baseData->data = std::move(text);
    unsoundRecord.reset();
  }
  Controller()->grid.SetCell(baseData);
}

void GardenPOI::FitCollider() {
  const Ref<BoxCollider> col = Owner()->GetOrAdd<BoxCollider>();
  col->isTrigger = true;
  // With a cell size of 2, a 3 by 2 footprint gets a box of 6 by 2 by 4. The centre below is
  // relative to this object, which stands on the first cell.
  col->size = Vec3(baseData->size.x, 1, baseData->size.y) * Controller()->grid.cellSize;
  col->center = CenterPosition() - Owner()->Position();
  Owner()->SetLayer(Layers::IndexOf("Garden"));
}

void GardenPOI::OnAfterFrame() {
  if (progressBar && executeRoutine.IsRunning()) {
    progressBar->SetProgress(GetProgression());
  }
}

void GardenPOI::OnDisable() {
  // Its routine ends here, but the record stays executing, for the next opening to catch up with.
  RemoveProgressBar();
  // A point removed from the garden would otherwise leave an arrow to where it stood, and the back button
  // would go on telling of a task.
  RemoveArrow();
}

void GardenPOI::ShowVideo(const std::string& location, std::function<void(bool)> onAnswer) {
  GameManager::Instance()->ShowRV(location, WhileAlive([this, onAnswer = std::move(onAnswer)](bool success) {
                                    // Asked when the answer arrives, not when the video is
                                    // offered, since the point may have been removed in between.
                                    if (IsRunning()) {
                                      onAnswer(success);
                                    }
                                  }));
}

void GardenPOI::ShowExecuteCompleteIntersitial(const std::string& location, const Action& onComplete) {
  // If one of these conditions fails, nothing is shown and onComplete is not called, so callers
  // cannot count on it.
  if (LevelAssets::Funnel()->shrubRemovedInterstitial && !GameManager::IsShowingInterstitial() &&
      !IsOpen<UI_BuildingProcessReward>() && !IsOpen<UI_ChestReward>()) {
    GameManager::Instance()->ShowInterstitial(location, onComplete);
  }
}
