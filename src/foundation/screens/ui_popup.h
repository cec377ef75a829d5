#pragma once

#include "foundation/screens/canvas_controller.h"
#include "foundation/screens/ui_element_base.h"

/// A dialog over a panel.
class UI_Popup : public UI_ElementBase {
 public:
  void CloseOtherElements() override { CanvasController::Instance()->CloseAllPopups(); }
};
