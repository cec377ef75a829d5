/*
 * Gives the object its save name, and first fills in an empty save name from `Name()`.
 */
#include "foundation/common/custom_save_load_behaviour.h"

void CustomSaveLoadBehaviour::Describe(Fields& fields) {
  fields.Value("groupName", groupName);
  fields.Value("saveName", saveName);
}

void CustomSaveLoadBehaviour::OnValueChanged() {
  ValidateSaveName();
}

void CustomSaveLoadBehaviour::ValidateSaveName() {
  if (saveName.empty()) {
    saveName = Name();
  }
  Owner()->SetName(saveName);
}
