#pragma once

#include <string>

#include "engine/core/color.h"
#include "garden/buildings/building_type.h"
#include "garden/screens/world_panel.h"

class Image;
class Label;

/// The marker over something that waits for a tap: an arrow with a title, a price, or a video icon.
class ArrowObject : public WorldPanel {
 public:
  static constexpr const char* kTapToOpen = "点击打开";
  /// How high over its point it stands.
  static constexpr float kHeight = 2;

  void Describe(Fields& fields) override;

  /// `free` shows the video icon. The buy button is lit while a building of type `bt` can be paid for.
  void SetWorldPosition(Vec3 position, const std::string& text = kTapToOpen, bool showBuyButton = false,
                        bool free = false, BuildingType bt = BuildingType::treeWithSwing,
                        bool greyText = false);
  void HasRV(bool v);

  Ref<SceneObject> target;

 private:
  void OnFrame() override;

  Ref<Label> title;
  Ref<SceneObject> arrow;
  Ref<SceneObject> rvIcon;
  Ref<Label> rvText;
  Ref<Image> buyButton;
  Color disabledCol{1, 1, 1, 0.5f};

  int woodCost = 0;
  int rockCost = 0;
  Ref<Label> buyText;
  bool showBuyBtn = false;
};
