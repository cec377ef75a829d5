#pragma once

#include <string>
#include <vector>

#include "foundation/screens/ui_overlay.h"

/// The overlay that holds the hints, of which one is shown at a time. It stays active:
/// `CanvasController::GetOverlay<UI_Tutorial>()->ShowTutorial(...)`.
class UI_Tutorial : public UI_Overlay {
 public:
  enum class TutorialID {
    dropInIngredient,
    mix,
    tapWand,
    garden,
    openDroppedChest,
    pourLiquid,
    mortarAndPestle,
    RotateBrewlet,
    WandHold,
    SelectWand,
  };

  struct Tutorial {
    void Describe(Fields& fields);

    std::string name;
    TutorialID tutorialId = TutorialID::dropInIngredient;
    Ref<SceneObject> tutorial;
  };

  void Describe(Fields& fields) override;
  /// Names each record after its id.
  void OnValueChanged();

  /// Shows every hint with this id, and hides the others.
  void ShowTutorial(TutorialID tutID);
  void HideTutorials();
  /// Where the hints that are shown make their gestures, in screen pixels.
  std::vector<Rect> ShownAreas() const;

  std::vector<Tutorial> tutorials;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};
