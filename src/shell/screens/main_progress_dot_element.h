#pragma once

#include "engine/scene/component.h"

class Label;
class UiRect;

/// One level in the main menu's row of dots.
class MainProgressDotElement : public Component {
 public:
  void Describe(Fields& fields) override;
  void Setup(int idx, bool isCurrent, bool isComplete);

  Ref<UiRect> rt;

 private:
  Ref<Label> text;
  Ref<SceneObject> notReached;
  Ref<SceneObject> current;
  Ref<SceneObject> completed;
  /// Marks a level that brings a new cauldron.
  Ref<SceneObject> cauldron;
};
