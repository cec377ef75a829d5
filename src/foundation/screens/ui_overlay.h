#pragma once

#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_element_base.h"

/// A layer over all panels and popups.
class UI_Overlay : public UI_ElementBase {
 public:
  void CloseOtherElements() override { CanvasController::Instance()->CloseAllOverlays(); }
};
