/*
 * Finds or adds the object's UiRect on the first call and keeps it for later ones.
 */
#include "engine/ui/ui_element.h"

UiRect& UiElement::GetRect() {
  if (!rect) {
    rect = Owner()->GetOrAdd<UiRect>();
  }
  return *rect;
}
