#include "shell/screens/ui_ingredient_purchase.h"

void UI_IngredientPurchase::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  offer.Describe(fields);
}

void UI_IngredientPurchase::Show(const std::string& ingredientName, Action onClick, Action onCancel) {
  CanvasController::GetPopup<UI_IngredientPurchase>()->Setup(ingredientName, std::move(onClick),
                                                             std::move(onCancel));
}

void UI_IngredientPurchase::Setup(const std::string& n, Action onClick, Action cancel) {
  onCancel = std::move(cancel);
  Owner()->SetActive(true);
  offer.Setup(n, std::move(onClick));
}

void UI_IngredientPurchase::Close(Action onComplete) {
  // Once: a popup opened again without a new offer must not cancel the last one a second time.
  CallOnce(onCancel);
  UI_Popup::Close(std::move(onComplete));
}
