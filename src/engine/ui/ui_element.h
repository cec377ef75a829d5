#pragma once

#include "engine/ui/ui_rect.h"

/// The base of the components that work on their object's rectangle.
class UiElement : public Component {
 public:
  /// Added to the object if it has none.
  UiRect& GetRect();

 private:
  Ref<UiRect> rect;
};
