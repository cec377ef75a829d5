/*
 * Adds the shell's classes to TypeRegistry, so that the rest of the program can reach them through
 * it. The one function makes a row of Add calls, each with a class as its template argument and no
 * object. It takes nothing, returns nothing and keeps no state, so its whole effect lies in the
 * registry.
 */
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "shell/game/game_controller.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_settings.h"
#include "shell/screens/beastiary_element.h"
#include "shell/screens/brewlet_bar.h"
#include "shell/screens/brewlet_element.h"
#include "shell/screens/continuous_scroll.h"
#include "shell/screens/ingredients_overview_element.h"
#include "shell/screens/main_progress_dot_element.h"
#include "shell/screens/main_progress_dots.h"
#include "shell/screens/plain_screens.h"
#include "shell/screens/purchasable_ingredient_element.h"
#include "shell/screens/ui_add_more_ingredients.h"
#include "shell/screens/ui_beastiary.h"
#include "shell/screens/ui_cauldron_reward.h"
#include "shell/screens/ui_chest_reward.h"
#include "shell/screens/ui_game_over.h"
#include "shell/screens/ui_ingame.h"
#include "shell/screens/ui_ingredient_purchase.h"
#include "shell/screens/ui_ingredients_overview.h"
#include "shell/screens/ui_level_element.h"
#include "shell/screens/ui_level_select.h"
#include "shell/screens/ui_main.h"
#include "shell/screens/ui_rate_us.h"
#include "shell/screens/ui_settings.h"
#include "shell/startup/game_ctrl.h"
#include "shell/startup/loading_scene.h"
#include "shell/startup/preloader.h"
#include "shell/startup/start_ui.h"

// A new shell class needs both its header above and its own line here, since nothing in this
// function finds classes by itself.
void RegisterShellTypes() {
  TypeRegistry::Add<BeastiaryElement>();
  TypeRegistry::Add<ContinuousScroll>();
  TypeRegistry::Add<GameController>();
  TypeRegistry::Add<GameCtrl>();
  TypeRegistry::Add<GameManager>();
  TypeRegistry::Add<GameSettings>();
  TypeRegistry::Add<IngredientsOverviewElement>();
  TypeRegistry::Add<LoadingScene>();
  TypeRegistry::Add<MainProgressDotElement>();
  TypeRegistry::Add<MainProgressDots>();
  TypeRegistry::Add<Preloader>();
  TypeRegistry::Add<PurchasableIngredientElement>();
  TypeRegistry::Add<StartUI>();
  TypeRegistry::Add<UI_AddMoreIngredients>();
  TypeRegistry::Add<UI_Beastiary>();
  TypeRegistry::Add<UI_GameOver>();
  TypeRegistry::Add<UI_Ingame>();
  TypeRegistry::Add<UI_IngredientPurchase>();
  TypeRegistry::Add<UI_IngredientsOverview>();
  TypeRegistry::Add<UI_LevelElement>();
  TypeRegistry::Add<UI_LevelSelect>();
  TypeRegistry::Add<UI_Main>();
  // UI_Pause, UI_Revive and UI_Skins have no include named after them; their declarations arrive
  // through a header with another name.
  TypeRegistry::Add<UI_Pause>();
  TypeRegistry::Add<UI_RateUs>();
  TypeRegistry::Add<UI_Revive>();
  TypeRegistry::Add<UI_Settings>();
  TypeRegistry::Add<UI_Skins>();
  // The alphabetical run ends above. No call here uses the result of another.
  TypeRegistry::Add<BrewletBar>();
  TypeRegistry::Add<BrewletElement>();
  TypeRegistry::Add<UI_CauldronReward>();
  TypeRegistry::Add<UI_ChestReward>();
}
