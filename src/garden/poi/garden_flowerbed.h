#pragma once

#include "garden/grid/process_timer.h"
#include "garden/poi/garden_poi.h"

/// Work that pays nothing: after each job the flowers grow back, and can then be tended again.
class GardenFlowerbed : public GardenPOI {
 public:
  struct FlowerbedCellData : ProcessTimer {
    void Describe(Fields& fields);
    float ProcessProgess() { return ProcessProgress(); }

    bool isProcessing = false;
    bool isProcessingComplete = false;
  };

  void Describe(Fields& fields) override;

  int Pritority() override { return 1; }
  void CancelExecute() override;
  void TimeCatchup() override;

  FlowerbedCellData data;

 private:
  void OnFrame() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override { StartProcess(); }

  void StartProcess();
  void EndProcessIfGrown();
  void EndProcess();

  /// The seconds that it takes to grow back.
  float processDuration = 10;
};
