/*
 * Keeps a job as a start and an end on the garden's clock and works out remaining time and
 * progress from those two. Execute sets them, the time getters settle them before they answer, and
 * savedProgress carries the finished share over to the next Execute.
 */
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

int64_t CellData::ExecuteStartTime() {
  SettleJob();
  return executeStartTick;
}

int64_t CellData::ExecuteEndTime() {
  SettleJob();
  return executeEndTick;
}

void CellData::SettleJob() {
  // A Brewlet works no slower than a common one, and the boost moves both ends alike.
  GardenClock::Settle(executeStartTick, executeEndTick, executeDuration);
}

double CellData::TimeRemaining() {
  return GardenClock::SecondsUntil(ExecuteEndTime());
}

double CellData::TimeTotal() {
  return GardenClock::SecondsBetween(ExecuteStartTime(), ExecuteEndTime());
}

float CellData::Progress() {
  return GardenClock::Progress(ExecuteStartTime(), ExecuteEndTime(), GardenClock::Now());
}

void CellData::Execute(int brewletId, float durationSecs) {
  executingBrewletId = brewletId;
  isReadyToExecute = false;
  isExecuting = true;
  // The start is moved back by the share already done: with 0.25 saved of 40 seconds, the job
  // starts 10 seconds ago and ends in 30, so Progress goes on from 0.25.
  const float done = savedProgress > 0 ? savedProgress * durationSecs : 0;
  executeStartTick = GardenClock::FromNow(-done);
  executeEndTick = GardenClock::FromNow(durationSecs - done);
}

void CellData::ExecuteComplete() {
  // Otherwise the next job in this cell would start part way through.
  savedProgress = 0;
  isExecuting = false;
  isExecuteCompleted = true;
}

void CellData::AddTimeToExecuteProgress(int64_t lastUpdateTick, float seconds) {
  // Replaces the saved share instead of adding to it: for a job from second 0 to 40, last updated
  // at 20, 5 more seconds give 25 / 40 = 0.625.
  savedProgress = GardenClock::Progress(ExecuteStartTime(), ExecuteEndTime(),
                                        GardenClock::After(lastUpdateTick, seconds));
}

void MultiCellData::Describe(Fields& fields) {
  fields.Value("ownerGridPosition", ownerGridPosition);
}
