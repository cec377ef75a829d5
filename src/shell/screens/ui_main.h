#pragma once

#include "foundation/screens/ui_panel.h"

/// The main menu, over the level that waits to be started.
class UI_Main : public UI_Panel {
 public:
  void Describe(Fields& fields) override;

  void ClickedStartLevel();
  void ClickedSettings();
  void ClickedLevelSelect();
  void ClickedGarden();
  void ClickedBeastiary();

  /// Whether the player owns a Brewlet whose entry they have not seen.
  static bool ShouldShowBeastiaryNew();
  void ToggleBeastiaryNewTag();

 private:
  void OnEnable() override;

  Ref<SceneObject> gardenButton;
  Ref<SceneObject> beastiaryButton;
  Ref<SceneObject> beastiaryNewTag;
};
