#pragma once

#include "foundation/screens/ui_popup.h"

class BuildingMesh;
class Label;

/// Asks whether to pay for a building.
class UI_PurchaseBuilding : public UI_Popup {
 public:
  /// `confirm` is called once the price is paid.
  static void TryPurchaseBuilding(Ref<BuildingMesh> b, Action confirm, Action cancel);

  void Describe(Fields& fields) override;
  void ClickedPurchase();
  void ClickedCancel();

 private:
  void OnEnable() override;

  static inline Ref<BuildingMesh> building;
  static inline Action onConfirm;
  static inline Action onCancel;

  Ref<Label> rockPrice;
  Ref<Label> woodPrice;
};
