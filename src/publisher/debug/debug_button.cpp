/*
 * Gives a debug button its title and its one click action.
 */
#include "publisher/debug/debug_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

void DebugButton::Describe(Fields& fields) {
  fields.Value("title", title);
  fields.Value("button", button);
}

void DebugButton::Setup(const std::string& titleText, Action onClick) {
  SetTitle(titleText);
  // Without this, a second Setup would leave the earlier action running beside the new one.
  button->ClearClickListeners();
  button->clicked.Add(std::move(onClick));
}

void DebugButton::SetTitle(const std::string& titleText) {
  title->SetText(titleText);
}
