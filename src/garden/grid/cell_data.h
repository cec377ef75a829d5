#pragma once

#include <cstdint>
#include <string>

#include "engine/core/maths.h"
#include "garden/grid/cell_type.h"

class Fields;

/// What is saved of one cell: what stands on it, and how far its job has come. Times are GardenClock's, and
/// reading them settles the job's span.
struct CellData {
  void Describe(Fields& fields);

  int64_t ExecuteStartTime();
  int64_t ExecuteEndTime();
  // In seconds.
  double TimeRemaining();
  double TimeTotal();
  /// From 0, 1 at the end, and more after it. For a job of no length it is infinite.
  float Progress();

  /// Starts a job of that length, from the saved progress.
  void Execute(int brewletId, float durationSecs);
  void ExecuteComplete();
  /// Saves the progress that the job had reached that many seconds after the grid's last update.
  void AddTimeToExecuteProgress(int64_t lastUpdateTick, float seconds);

  /// The record of the cell's kind, as JSON text.
  std::string data;
  CellType cellType = CellType::Empty;
  Vec2Int gridPosition;
  /// The footprint; above one cell only on the cell that owns it.
  Vec2Int size = Vec2Int(1);
  /// Who started the last job.
  int executingBrewletId = 0;
  bool isReadyToExecute = false;
  bool isExecuting = false;
  /// The seconds that a common Brewlet takes.
  float executeDuration = 0;
  int64_t executeStartTick = 0;
  int64_t executeEndTick = 0;
  bool isExecuteCompleted = false;
  /// Kept while the job is interrupted.
  float savedProgress = 0;

 private:
  /// No job lasts longer than the cell's duration.
  void SettleJob();
};

/// The record of a cell that another cell's footprint covers.
struct MultiCellData {
  void Describe(Fields& fields);

  Vec2Int ownerGridPosition;
};
