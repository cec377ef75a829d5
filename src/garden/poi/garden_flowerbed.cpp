/*
 * Lets a bed alternate between growing and being ready to tend. A finished job starts the timer,
 * each frame and the catch-up check it, and its end makes the cell workable again. A bed with
 * neither flag set begins to grow on its first frame.
 */
#include "garden/poi/garden_flowerbed.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

void GardenFlowerbed::FlowerbedCellData::Describe(Fields& fields) {
  fields.Value("isProcessing", isProcessing);
  fields.Value("isProcessingComplete", isProcessingComplete);
  ProcessTimer::Describe(fields);
}

void GardenFlowerbed::Describe(Fields& fields) {
  fields.Value("processDuration", processDuration);
}

void GardenFlowerbed::LoadCellData() {
  data = ReadKindRecord<FlowerbedCellData>();
  // The limit is not part of the record, so it must be set again after each read, before the timer
  // is first asked.
  data.longestSeconds = processDuration;
  FitCollider();
}

void GardenFlowerbed::CancelExecute() {
  GardenPOI::CancelExecute();
  // A cancelled job leaves the bed ready only if it had grown back.
  baseData->isReadyToExecute = data.isProcessingComplete;
}

void GardenFlowerbed::TimeCatchup() {
  GardenPOI::TimeCatchup();
  EndProcessIfGrown();
}

void GardenFlowerbed::OnFrame() {
  if (!data.isProcessing && !data.isProcessingComplete) {
    StartProcess();
  }
  if (data.isProcessing) {
    LogInfo("processProgress " + ToText(data.ProcessProgess()));
  }
  EndProcessIfGrown();
}

void GardenFlowerbed::StartProcess() {
  baseData->isReadyToExecute = false;
  LogError("Start progress");
  data.Start(processDuration);
  data.isProcessing = true;
  data.isProcessingComplete = false;
}

void GardenFlowerbed::EndProcessIfGrown() {
  // Progress must pass 1, not just reach it: with a span of 10 seconds, 5 seconds give 0.5 and 11
  // give 1.1, which ends the growth.
  if (data.isProcessing && data.ProcessProgess() > 1) {
    EndProcess();
  }
}

void GardenFlowerbed::EndProcess() {
  LogError("Complete progress");
  data.isProcessing = false;
  data.isProcessingComplete = true;
  baseData->isReadyToExecute = true;
}
