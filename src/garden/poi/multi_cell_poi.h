#pragma once

#include "garden/poi/garden_poi.h"

/// A secondary cell of a point that covers several. It passes each question and job to the owner, which may
/// hand the job back through the three "Base" methods.
class MultiCellPOI : public GardenPOI {
 public:
  using MultiCellData = ::MultiCellData;

  Ref<GardenPOI> OwnerPOI() override;

  int Pritority() override { return OwnerPOI()->MulticellPriority(Cell()); }
  bool IsWalkable() override { return OwnerPOI()->IsWalkableMultiCell(Cell()); }
  Ref<GardenBrewlet> Occupant() override { return OwnerPOI()->GetMultiCellOccupant(Cell()); }
  void Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void CancelExecute() override { OwnerPOI()->OnMultiCellExecuteCancel(Cell()); }
  void WasTapped() override { OwnerPOI()->MultiCellWasTapped(Cell()); }

  void BaseExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate);
  void BaseResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate);
  void BaseCancelExecute();

 private:
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override { OwnerPOI()->OnMultiCellExecuteDone(Cell()); }

  MultiCellData data;
  Ref<GardenPOI> _owner;
};
