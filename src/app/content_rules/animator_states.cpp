/*
 * Compares a table of state names with the animators found in the templates. CheckAnimatorStates
 * walks through the components of each whole template; CheckComponent looks up the type of each
 * and reports states that are missing. Types that are not in the table pass without a check, so
 * code that plays a new state needs an entry here to be covered.
 */
#include <map>

#include "app/content_rules/content_rules.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/core/text.h"

namespace {

using States = std::vector<std::string_view>;

/// By the type of the component that plays them, on an animator of its object or of one below.
const std::map<std::string, States>& PlayedStates() {
  // Built on the first call and then shared; the views point at literals, which last as long as
  // the program.
  static const std::map<std::string, States> played = {
      {"Level", {"Rays", "Appear_Merge"}},
      {"MagicManual", {"Arrive", "TurnPage"}},
      {"PourIngredient", {"Uncork"}},
      {"ScoopIngredient", {"Open", "Scoop"}},
      {"CuttingIngredient", {"PourIn"}},
      {"UI_ChestReward", {"Opening Chest"}},
      {"GardenSuperCreature", {"Idle", "Run", "Eat"}},
      {"PrizeBody",
       {"Idle", "SkippingWalk", "Run", "Working", "Construction_01", "Construction_02", "SleepInHammock",
        "Fishing", "CatchButterflies", "GatherShrooms", "EmergeFromCauldron"}},
  };
  return played;
}

void CheckComponent(const Component& component, Problems& problems) {
  const auto played = PlayedStates().find(component.TypeName());
  if (played == PlayedStates().end()) {
    return;
  }
  const std::vector<Ref<Animator>> animators =
      component.Owner()->GetAllInChildren<Animator>(Inactive::Include);
  for (const std::string_view state : played->second) {
    // One animator with the state is enough, and different states may lie on different animators.
    // With no animators, none_of is true, so a Level would be reported for both Rays and
    // Appear_Merge.
    if (std::ranges::none_of(animators,
                             [state](Ref<Animator> animator) { return animator->HasState(state); })) {
      problems.Report(Format("{0} plays the state \"{1}\", which no animator has", played->first, state));
    }
  }
}

}  // namespace

void CheckAnimatorStates(Problems& problems) {
  for (const std::string& name : ContentCheck::WholeTemplates()) {
    const Problems::Scope scope(problems, "templates/" + name + ".json");
    for (const Ref<Component>& component :
         Content::Template(name)->GetAllInChildren<Component>(Inactive::Include)) {
      CheckComponent(*component, problems);
    }
  }
}
