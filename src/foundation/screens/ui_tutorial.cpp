/*
 * Switches the hint objects in a list of records on and off by id. The first frame hides them all,
 * so a hint has to be shown after that to stay visible.
 */
#include "foundation/screens/ui_tutorial.h"

#include "engine/ui/ui_rect.h"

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
    // The name is derived from the id and overwritten here; hints are looked up by id alone.
    record.name = EnumName(record.tutorialId);
  }
}

void UI_Tutorial::ShowTutorial(TutorialID tutID) {
  for (const Tutorial& record : tutorials) {
    // An id that no record has leaves every hint hidden.
    record.tutorial->SetActive(record.tutorialId == tutID);
  }
}

void UI_Tutorial::HideTutorials() {
  for (const Tutorial& record : tutorials) {
    record.tutorial->SetActive(false);
  }
}

std::vector<Rect> UI_Tutorial::ShownAreas() const {
  std::vector<Rect> areas;
  for (const Tutorial& record : tutorials) {
    // This takes the parents into account, so a hint that is switched on under a hidden overlay
    // adds no area.
    if (record.tutorial->IsActiveInHierarchy()) {
      areas.push_back(record.tutorial->Get<UiRect>()->ScreenRect());
    }
  }
  return areas;
}

void UI_Tutorial::OnCreate() {
  UI_Overlay::OnCreate();
  OnValueChanged();
}

void UI_Tutorial::OnFirstFrame() {
  HideTutorials();
}
