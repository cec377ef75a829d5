#pragma once

#include "foundation/screens/ui_popup.h"

/// Asks whether the player wants one more ingredient of the current group.
class UI_AddMoreIngredients : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  static void AskIfMoreIngredients(Action confirm, Action cancel);

  void Confirm();
  void Cancel();

 private:
  void Answer(Action action);

  Action onConfirm;
  Action onCancel;
};
