#pragma once

#include "foundation/screens/ui_popup.h"

/// Asks for a rating, with the game's time stopped while it is shown.
class UI_RateUs : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  void ClickedRateUd();
  void ClickedContinue();
  void NoThanks();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowThanks(bool shown);

  Ref<SceneObject> havingFunUI;
  Ref<SceneObject> thankYouUI;
};
