#include "shell/screens/ui_level_element.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

void UI_LevelElement::Describe(Fields& fields) {
  UI_LevelElementBase::Describe(fields);
  fields.Value("btnText", btnText);
  fields.Value("btn", btn);
}

void UI_LevelElement::Setup(int levelIdx, Action onClicked) {
  // Every button is a copy of one template, so only here can each be given its own number.
  btnText->SetText(ToText(levelIdx + 1));
  btn->ClearClickListeners();
  btn->clicked.Add(std::move(onClicked));
}
