/*
 * Taps and calls from code both go through `Click`, which does nothing unless the control is
 * usable.
 */
#include "engine/ui/button.h"

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Value("onClick", onClick);
  fields.Value("selectedMark", selectedMark);
}

void Button::Click() {
  if (!IsUsable()) {
    return;
  }
  // A call may replace the list.
  for (const MessageCall& call : std::vector(onClick)) {
    call.Send();
  }
  clicked.Raise();
}

void Button::ClearClickListeners() {
  onClick.clear();
  clicked.Clear();
}

void Button::Select() {
  // The object must have a parent. Siblings without a mark are passed over, so mixed rows work.
  for (const Ref<SceneObject>& sibling : Owner()->Parent()->Children()) {
    const Ref<Button> button = sibling->Get<Button>();
    if (button && button->selectedMark) {
      button->selectedMark->SetActive(button == this);
    }
  }
}

void Button::OnPointerClick(const PointerEvent&) {
  Click();
}
