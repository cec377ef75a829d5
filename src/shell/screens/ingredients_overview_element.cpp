/*
 * Shows an ingredient's name and lock, and passes that name to the caller's handler when the
 * button is clicked, even while the ingredient is locked.
 */
#include "shell/screens/ingredients_overview_element.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/save/player_data.h"

void IngredientsOverviewElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("bg", bg);
  fields.Value("lockOverlay", lockOverlay);
  fields.Value("text", text);
}

void IngredientsOverviewElement::Setup(const std::string& ingrName,
                                       std::function<void(const std::string&)> onClick) {
  text->SetText(ingrName);
  // The lock lies over what is still locked, not over what the player has won.
  lockOverlay->SetActive(!PlayerData::IsIngredientUnlocked(ingrName));
  const Ref<Button> btn = Owner()->GetInChildren<Button>();
  // Setup may run again on the same element, and one click must not also report the earlier name.
  btn->ClearClickListeners();
  btn->clicked.Add([ingrName, onClick] { CallIfSet(onClick, ingrName); });
}
