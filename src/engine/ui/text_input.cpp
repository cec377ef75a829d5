/*
 * Edits a text by each frame's typed input while `editing` is set, and shows it on a label with a
 * blinking caret. A click starts the editing; OnFrame or OnDisable ends it.
 */
#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

void TextInput::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Value("text", text);
  fields.Value("label", label);
}

void TextInput::SetText(std::string value) {
  if (value != text) {
    text = value;
    ShowText();
    // Raises with its own copy, since a listener may replace `text` meanwhile.
    changed.Raise(value);
  }
}

void TextInput::OnPointerClick(const PointerEvent&) {
  editing = IsUsable();
}

void TextInput::OnEnable() {
  ShowText();
}

void TextInput::OnFrame() {
  if (!editing) {
    return;
  }
  // Comes before the end of typing is checked, so that `editEnded` includes what was typed in the
  // same frame as Enter.
  TakeKeys();
  const bool pressedElsewhere =
      Input::PointerPressed() && !GetRect().ContainsScreenPoint(Input::PointerPosition());
  if (pressedElsewhere || Input::KeyPressed(Key::Enter)) {
    editing = false;
    editEnded.Raise(std::string(text));
  }
  ShowText();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  // Ends the typing without raising `editEnded`.
  editing = false;
}

void TextInput::TakeKeys() {
  std::string edited = text + Input::TypedText();
  if (Input::KeyPressed(Key::Backspace)) {
    DropLastCharacter(edited);
  }
  SetText(edited);
}

void TextInput::ShowText() {
  if (label) {
    const bool showsCaret = editing && Repeat(Clock::UnscaledTime(), 1) < 0.6f;
    // The caret goes only to the label, never into `text`.
    label->SetText(showsCaret ? text + "|" : text);
  }
}
