#pragma once

#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_element_base.h"

/// A full screen; one is shown at a time.
class UI_Panel : public UI_ElementBase {
 public:
  void CloseOtherElements() override { CanvasController::Instance()->CloseAllPanels(); }
};
