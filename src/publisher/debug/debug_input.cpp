#include "publisher/debug/debug_input.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

void DebugInput::Describe(Fields& fields) {
  fields.Value("inputField", inputField);
  fields.Value("titleText", titleText);
}

void DebugInput::Setup(const std::string& title, const std::string& value, TextCallback onChanged,
                       std::function<int()> getter) {
  titleText->SetText(title);
  OnValueChanged(value);
  inputField->changed.Clear();
  inputField->changed.Add(WhileAlive([this, onChanged](const std::string& text) {
    if (!isSettingText) {
      onChanged(text);
    }
  }));
  getValue = std::move(getter);
}

void DebugInput::OnValueChanged(const std::string& str) {
  // Setting the text raises the field's event, and a value that is only shown must not be written back:
  // one that does not read back as a number (a float that is not finite) would be shown again at once, and
  // again, without end.
  isSettingText = true;
  inputField->SetText(str);
  isSettingText = false;
}

void DebugInput::OnEnable() {
  if (getValue) {
    OnValueChanged(ToText(getValue()));
  }
}
