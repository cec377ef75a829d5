/*
 * Adds a skip offer to the states of ProcessCanvas, whose Show methods call the virtual Hide and
 * so switch the offer off before showing their own part.
 */
#include "garden/screens/garden_building_canvas.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "publisher/glue/ad_manager.h"

void GardenBuildingCanvas::Describe(Fields& fields) {
  ProcessCanvas::Describe(fields);
  fields.Value("rvSkip", rvSkip);
}

void GardenBuildingCanvas::Hide() {
  ProcessCanvas::Hide();
  rvSkip->SetActive(false);
}

void GardenBuildingCanvas::ShowSkipExecute(bool state) {
  Hide();
  LogError("ShowSkipExecute");
  rvSkip->SetActive(state && ZNTOOL::AdManager::Instance()->IsAdReady(ZNTOOL::ADNAME::gift_mfzs));
}
