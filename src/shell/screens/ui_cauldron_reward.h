#pragma once

#include "foundation/screens/ui_popup.h"

/// Hands out the next cauldron as it opens, and shows it.
class UI_CauldronReward : public UI_Popup {
 public:
  void Describe(Fields& fields) override;
  /// Puts the new cauldron into the waiting level.
  void ClickedCollect();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> cauldronPivot;
};
