#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

/// A button that stands for one level in a list.
class UI_LevelElementBase : public Component {
 public:
  virtual void Setup(int levelIdx, Action onClicked) = 0;
};

/// A level's button that shows its number.
class UI_LevelElement : public UI_LevelElementBase {
 public:
  void Describe(Fields& fields) override;
  void Setup(int levelIdx, Action onClicked) override;

 private:
  Ref<Label> btnText;
  Ref<Button> btn;
};
