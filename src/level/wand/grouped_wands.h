#pragma once

#include <functional>
#include <vector>

#include "level/ingredients/scrolling_shelf.h"

class Wand;

/// The tray on which the player chooses, or buys, the wand to wave.
class GroupedWands : public ScrollingShelf {
 public:
  /// How much smaller a wand is while it lies on the tray.
  static constexpr float wandScaleInGroup = 0.667f;

  /// Places every wand of the catalogue, locked or not.
  void SetupWands();
  void StartGroup(std::function<void(Ref<Wand>)> onSelected);
  /// Chooses the wand, buying it if need be. Does nothing for one that cannot be had.
  void ClickedWand(Ref<Wand> clickedWand);

  std::vector<Ref<Wand>> wands;

 private:
  void Touch(Ref<SceneObject> object) override;
  void ForgetTouched() override;
  void DragTouched() override;
  void TapTouched() override;

  Ref<Wand> touchedWand;
  std::function<void(Ref<Wand>)> onSelectedWand;
};
