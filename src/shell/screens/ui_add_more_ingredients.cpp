/*
 * Keeps the two callbacks of a question on the popup, and runs the one that matches the button
 * pressed before it closes the popup.
 */
#include "shell/screens/ui_add_more_ingredients.h"

#include "engine/core/log.h"

void UI_AddMoreIngredients::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Message("Confirm", &UI_AddMoreIngredients::Confirm);
  fields.Message("Cancel", &UI_AddMoreIngredients::Cancel);
}

void UI_AddMoreIngredients::AskIfMoreIngredients(Action confirm, Action cancel) {
  LogError("Try add more!");
  const Ref<UI_AddMoreIngredients> popup = CanvasController::GetPopup<UI_AddMoreIngredients>();
  // Both actions are set before the popup opens, and each question replaces the pair left by the
  // last one.
  popup->onConfirm = std::move(confirm);
  popup->onCancel = std::move(cancel);
  CanvasController::Open(CanvasController::Popups::AddMoreIngredients);
}

void UI_AddMoreIngredients::Confirm() {
  Answer(onConfirm);
}

void UI_AddMoreIngredients::Cancel() {
  Answer(onCancel);
}

// The action is a copy, since it may ask the next question.
void UI_AddMoreIngredients::Answer(Action action) {
  CallIfSet(action);
  Close();
}
