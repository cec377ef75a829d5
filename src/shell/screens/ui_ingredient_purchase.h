#pragma once

#include "foundation/screens/ui_popup.h"
#include "shell/screens/ingredient_offer.h"

/// The popup that sells one ingredient.
class UI_IngredientPurchase : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  /// `onClick` runs after a purchase, and `onCancel` whenever the popup is closed.
  static void Show(const std::string& ingredientName, Action onClick, Action onCancel);
  void Setup(const std::string& n, Action onClick, Action cancel);

  using UI_Popup::Close;
  void Close(Action onComplete) override;

 private:
  IngredientOffer offer;
  Action onCancel;
};
