/*
 * Turns a press and drag on the bar into an upward pull of the entry under the pointer, until that
 * entry reports that it was placed.
 */
#include "shell/screens/brewlet_bar.h"

#include "engine/ui/ui_rect.h"
#include "garden/screens/ui_garden.h"
#include "shell/screens/brewlet_element.h"

void BrewletBar::OnCreate() {
  ui_garden = Owner()->GetInParent<UI_Garden>();
}

void BrewletBar::OnPointerDown(const PointerEvent& event) {
  tryDrag = false;
  startDragPos = event.position;
  for (const Ref<BrewletElement>& element : ui_garden->brewletElements) {
    if (!element->disabled && element->GetRect().ContainsScreenPoint(event.position)) {
      draggedElement = element;
      tryDrag = true;
      return;
    }
  }
}

void BrewletBar::OnDrag(const PointerEvent& event) {
  if (tryDrag && draggedElement) {
    // Once placed, tryDrag is false, so neither further moves nor the drag's end touch the entry.
    // Downward movement counts as 0.
    tryDrag = !draggedElement->SetDragDelta(0, std::max(event.position.y - startDragPos.y, 0.0f));
  }
}

void BrewletBar::OnDragEnd(const PointerEvent&) {
  if (std::exchange(tryDrag, false) && draggedElement) {
    draggedElement->SetDragDelta(0, 0);
  }
}
