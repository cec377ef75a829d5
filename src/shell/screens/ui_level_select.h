#pragma once

#include <vector>

#include "foundation/screens/ui_panel.h"

class UI_LevelElement;

/// A button for each level. Choosing one builds it and leads back to the main menu.
class UI_LevelSelect : public UI_Panel {
 public:
  void Describe(Fields& fields) override;

  /// Back to the menu with the level as it is: the answer of the dialog frame's close button, which every
  /// dialog of the game has.
  void ClickedBack();

 private:
  void OnEnable() override;
  void Choose(int levelIdx);

  Ref<UI_LevelElement> lvlElementTemplate;
  std::vector<Ref<UI_LevelElement>> levels;
};
