#include "garden/grid/cell_data.h"

#include "engine/assets/fields.h"
#include "garden/grid/garden_clock.h"

void CellData::Describe(Fields& fields) {
  fields.Value("data", data);
  fields.Value("cellType", cellType);
  fields.Value("gridPosition", gridPosition);
  fields.Value("size", size);
  fields.Value("executingBrewletId", executingBrewletId);
  fields.Value("isReadyToExecute", isReadyToExecute);
  fields.Value("isExecuting", isExecuting);
  fields.Value("executeDuration", executeDuration);
  fields.Value("executeStartTick", executeStartTick);
  fields.Value("executeEndTick", executeEndTick);
  fields.Value("isExecuteCompleted", isExecuteCompleted);
  fields.Value("savedProgress", savedProgress);
}

double CellData::TimeRemaining() const {
  return GardenClock::SecondsUntil(executeEndTick);
}

double CellData::TimeTotal() const {
  return GardenClock::SecondsBetween(executeStartTick, executeEndTick);
}

float CellData::Progress() const {
  return static_cast<float>(1 - TimeRemaining() / TimeTotal());
}

void CellData::Execute(int brewletId, float durationSecs) {
  executingBrewletId = brewletId;
  isReadyToExecute = false;
  isExecuting = true;
  const float done = savedProgress > 0 ? savedProgress * durationSecs : 0;
  executeStartTick = GardenClock::FromNow(-done);
  executeEndTick = GardenClock::FromNow(durationSecs - done);
}

void CellData::ExecuteComplete() {
  savedProgress = 0;
  isExecuting = false;
  isExecuteCompleted = true;
}

void CellData::AddTimeToExecuteProgress(int64_t lastUpdateTick, float seconds) {
  const double left =
      GardenClock::SecondsBetween(GardenClock::After(lastUpdateTick, seconds), executeEndTick);
  savedProgress = static_cast<float>(1 - left / TimeTotal());
}

void MultiCellData::Describe(Fields& fields) {
  fields.Value("ownerGridPosition", ownerGridPosition);
}
