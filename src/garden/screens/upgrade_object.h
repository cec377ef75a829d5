#pragma once

#include <string>

#include "engine/core/color.h"
#include "garden/screens/world_panel.h"

class GardenManaTree;
class GardenPOI;
class Image;
class Label;

/// The panel over a mana tree that is growing: the time left, and the price of its next level.
class UpgradeObject : public WorldPanel {
 public:
  void Describe(Fields& fields) override;

  void SetWorldPosition(Vec3 position, Ref<GardenPOI> p, const std::string& text);
  bool IsFullyUpgraded() const;
  bool CheckIfCanAfford() const;

 private:
  void OnFrame() override;

  void UpdateButtonState();
  void ShowPurchaseUpgrade() { ShowButtons(true, false); }
  void ShowRVUpgrade();
  void ShowButtons(bool buy, bool video);

  Ref<Label> title;
  Ref<Image> buyButton;
  Ref<SceneObject> buyButtonPivot;
  Ref<SceneObject> rvButtonPivot;
  Color disabledCol{1, 1, 1, 0.5f};

  int woodCost = 0;
  int rockCost = 0;
  Ref<Label> buyText;
  Ref<GardenManaTree> mt;
};
