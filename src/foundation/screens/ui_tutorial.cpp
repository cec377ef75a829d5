#include "foundation/screens/ui_tutorial.h"

void UI_Tutorial::Tutorial::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("tutorialId", tutorialId);
  fields.Value("tutorial", tutorial);
}

void UI_Tutorial::Describe(Fields& fields) {
  UI_Overlay::Describe(fields);
  fields.Value("tutorials", tutorials);
}

void UI_Tutorial::OnValueChanged() {
  for (Tutorial& record : tutorials) {
    record.name = EnumName(record.tutorialId);
  }
}

void UI_Tutorial::ShowTutorial(TutorialID tutID) {
  for (const Tutorial& record : tutorials) {
    record.tutorial->SetActive(record.tutorialId == tutID);
  }
}

void UI_Tutorial::HideTutorials() {
  for (const Tutorial& record : tutorials) {
    record.tutorial->SetActive(false);
  }
}

void UI_Tutorial::OnCreate() {
  UI_Overlay::OnCreate();
  OnValueChanged();
}

void UI_Tutorial::OnFirstFrame() {
  HideTutorials();
}
