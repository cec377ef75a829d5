/*
 * Links a secondary cell to the point that owns it, which is looked up by grid position on first
 * use and then kept. A job goes to the owner, which decides whether this cell runs it.
 */
#include "garden/poi/multi_cell_poi.h"

#include "garden/garden_controller.h"

Ref<GardenPOI> MultiCellPOI::OwnerPOI() {
  if (!_owner) {
    _owner = Controller()->GetGardenPOI(data.ownerGridPosition);
  }
  return _owner;
}

void MultiCellPOI::LoadCellData() {
  data = ReadKindRecord<MultiCellData>();
  FitCollider();
}

void MultiCellPOI::Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  OwnerPOI()->OnMultiCellExecuteStart(Cell(), brewlet, onUpdate);
}

void MultiCellPOI::ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  OwnerPOI()->OnMultiCellExecuteResume(Cell(), brewlet, onUpdate);
}

void MultiCellPOI::BaseExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  // The call names GardenPOI because a plain Execute would go to the owner again, which would call
  // back here without end. The two methods below do the same.
  GardenPOI::Execute(brewlet, onUpdate);
}

void MultiCellPOI::BaseResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) {
  GardenPOI::ResumeExecute(brewlet, onUpdate);
}

void MultiCellPOI::BaseCancelExecute() {
  GardenPOI::CancelExecute();
}
