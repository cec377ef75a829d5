#pragma once

// The screens that a brew drives. For .cpp files only, since it reaches up to the shell.

#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_tutorial.h"
#include "shell/screens/ui_ingame.h"

/// The panel that shows a brew's instructions and progress.
inline Ref<UI_Ingame> IngameDisplay() {
  return CanvasController::GetPanel<UI_Ingame>();
}

inline Ref<UI_Tutorial> Hints() {
  return CanvasController::GetOverlay<UI_Tutorial>();
}
