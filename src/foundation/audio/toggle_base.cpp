/*
 * Clears the toggle's listeners before adding its own, so those added earlier no longer hear its
 * changes.
 */
#include "foundation/audio/toggle_base.h"

#include "engine/ui/toggle.h"

void ToggleBase::OnCreate() {
  GetToggle()->changed.Clear();
  GetToggle()->changed.Add(WhileAlive([this](bool value) { ToggleValue(value); }));
}

Ref<Toggle> ToggleBase::GetToggle() {
  if (!toggle) {
    toggle = Get<Toggle>();
  }
  return toggle;
}
