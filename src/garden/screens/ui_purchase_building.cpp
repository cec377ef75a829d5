/*
 * Asks the player to confirm a building's price in a popup. The static TryPurchaseBuilding leaves
 * the building and both callbacks in static fields, where the opened popup finds them, so one
 * request is held at a time.
 */
#include "garden/screens/ui_purchase_building.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "garden/buildings/building_mesh.h"
#include "garden/poi/rewards.h"
#include "level/content/mesh_assets.h"

void UI_PurchaseBuilding::TryPurchaseBuilding(Ref<BuildingMesh> b, Action confirm, Action cancel) {
  building = b;
  onConfirm = std::move(confirm);
  onCancel = std::move(cancel);
  // Opened last, because OnEnable reads the building to fill in the prices.
  CanvasController::Open(CanvasController::Popups::PurchaseBuilding);
}

void UI_PurchaseBuilding::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("rockPrice", rockPrice);
  fields.Value("woodPrice", woodPrice);
  fields.Message("ClickedPurchase", &UI_PurchaseBuilding::ClickedPurchase);
  fields.Message("ClickedCancel", &UI_PurchaseBuilding::ClickedCancel);
}

void UI_PurchaseBuilding::OnEnable() {
  UI_Popup::OnEnable();
  if (building) {
    const MeshAssets::BuildingMesh* record = MeshAssets::GetBuildingData(building->buildingType);
    rockPrice->SetText(ToText(record->rockCost));
    woodPrice->SetText(ToText(record->woodCost));
  }
}

void UI_PurchaseBuilding::ClickedPurchase() {
  const MeshAssets::BuildingMesh* record = MeshAssets::GetBuildingData(building->buildingType);
  // The price is taken before the confirm callback runs. If the payment fails, neither callback is
  // called here, and the popup still closes.
  if (Rewards::TryPay(record->rockCost, record->woodCost)) {
    CallOnce(onConfirm);
  } else {
    LogError("Cant afford");
  }
  Close();
}

void UI_PurchaseBuilding::ClickedCancel() {
  CallOnce(onCancel);
  Close();
}
