#pragma once

#include <memory>

#include "engine/ui/ui_element.h"

class Image;
class Label;
class UI_Garden;
struct SavedBrewlet;

/// One Brewlet on the garden's creature bar. Pulled up far enough, it goes into the garden.
class BrewletElement : public UiElement {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::shared_ptr<SavedBrewlet> brewlet);
  /// Moves the picture that many pixels from its place. Gives whether that placed the Brewlet.
  bool SetDragDelta(float delta_x, float delta_y);

  std::shared_ptr<SavedBrewlet> savedBrewlet;
  /// It cannot be picked while it comes or goes.
  bool disabled = false;

 private:
  void OnCreate() override;
  bool PlaceUnderPointer();

  Ref<Label> brewletName;
  Ref<Image> brewletImg;
  Ref<SceneObject> newTag;

  Vec2 brewletImgPos;
  Ref<UI_Garden> ui_garden;
};
