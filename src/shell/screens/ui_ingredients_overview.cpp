/*
 * Refits the list on each opening: copies of the template are added or removed until there is one
 * per unlockable ingredient, and then every row is set up again, so rows kept from before get
 * current names.
 */
#include "shell/screens/ui_ingredients_overview.h"

#include "level/content/level_assets.h"
#include "shell/screens/ingredients_overview_element.h"
#include "shell/screens/template_list.h"

void UI_IngredientsOverview::Describe(Fields& fields) {
  UI_Popup::Describe(fields);
  fields.Value("elementTemplate", elementTemplate);
}

void UI_IngredientsOverview::OnEnable() {
  UI_Popup::OnEnable();
  const std::vector<std::string> names = LevelAssets::UnlockableIngredients();
  GrowList(overviewElements, elementTemplate, Count(names));
  ShrinkList(overviewElements, Count(names));
  for (int i = 0; i < Count(names); ++i) {
    overviewElements[i]->Setup(names[i], WhileAlive([this](const std::string& name) { OnClick(name); }));
  }
}
