/*
 * Routes the button's taps to the subclass's `OnClick`, finding the button on first use and
 * keeping it.
 */
#include "foundation/screens/button_base.h"

#include "engine/ui/button.h"

void ButtonBase::OnCreate() {
  GetButton()->ClearClickListeners();
  GetButton()->clicked.Add(WhileAlive([this] { OnClick(); }));
}

Ref<Button> ButtonBase::GetButton() {
  if (!button) {
    button = Get<Button>();
  }
  return button;
}
