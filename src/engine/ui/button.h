#pragma once

#include <vector>

#include "engine/scene/message_call.h"
#include "engine/ui/control.h"

/// Makes its authored "onClick" calls, and then raises `clicked`, when it is tapped.
class Button : public Control {
 public:
  void Describe(Fields& fields) override;

  /// Does what a tap does, if the button is usable.
  void Click();
  /// Drops the listeners and the authored calls.
  void ClearClickListeners();
  /// Shows its "selectedMark" and hides those of the buttons beside it, as for a row of tabs.
  void Select();

  void OnPointerClick(const PointerEvent& event) override;

  Event<> clicked;

 private:
  std::vector<MessageCall> onClick;
  Ref<SceneObject> selectedMark;
};
