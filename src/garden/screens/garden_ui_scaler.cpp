/*
 * Applies the current zoom on enabling, since OnGUIScaled tells only of later ones.
 */
#include "garden/screens/garden_ui_scaler.h"

#include "garden/garden_controller.h"

void GardenUIScaler::OnEnable() {
  subscription = OnGUIScaled.Add(WhileAlive([this](float zoom) { Apply(zoom); }));
  Apply(GardenController::Instance()->CurrentZoomNormalized());
}
