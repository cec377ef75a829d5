/*
 * Compares the loaded levels with what the game's code takes for granted, and reports each
 * mismatch rather than stopping at the first. CheckLevels looks at the group names, then goes
 * through the levels one by one, and ends with the merge level. Levels flagged as merge levels
 * skip the recipe check, because CheckMergeLevel holds the one at the fixed index to a rule of its
 * own.
 */
#include "app/content_rules/content_rules.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "level/content/level_assets.h"
#include "level/flow/level.h"
#include "level/ingredients/ingredient_animation.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/color_styles.h"
#include "level/wand/wand_animation.h"

namespace {

/// Where the garden's cauldron looks for the merge level, among all the levels.
constexpr int kMergeLevelIdx = 9;

/// A move to a way-point that is missing never arrives.
template <class Position>
void CheckWayPoints(const ObjectAnimationBase<Position>& animation, Problems& problems) {
  for (const Position position : EnumValues<Position>()) {
    if (!animation.Anchor(position)) {
      problems.Report(Format("{0} has no way-point {1}", animation.TypeName(), EnumName(position)));
    }
  }
}

void CheckParts(const Level& level, Problems& problems) {
  CheckWayPoints(*level.ingredientAnimation, problems);
  CheckWayPoints(*level.wandAnimation, problems);
  for (const char* camera : {"CamRT", "CamRTFluid"}) {
    if (!level.cauldronPivot->FindChild(camera)) {
      problems.Report(Format("cauldronPivot has no child \"{0}\"", camera));
    }
  }
  if (!Contains(ColorStyles::IngredientTextureNames(), level.baseTextureId.name)) {
    problems.Report(Format("ColorStyles has no style \"{0}\"", level.baseTextureId.name));
  }
}

// Builds a text from the groups in their order and looks it up as a whole. Two groups that take
// one BodyTypes and one Features give "1 BodyTypes, 1 Features", which is known; the same groups
// the other way round would be reported.
void CheckRecipe(Level& level, Problems& problems) {
  std::vector<std::string> recipe;
  for (Level::IngredientGroupData& group : level.ingredientGroups) {
    recipe.push_back(Format("{0} {1}", group.ingredientsToAddCount, group.id.name));
    const auto isFree = [](Ref<IngredientBase> ingredient) { return !ingredient->IsUnlockableAnyType(); };
    // Ingredients that can be locked don't count. A group that asks for 3 but has 2 free ones is
    // reported, however many locked ones it holds besides.
    if (std::ranges::count_if(group.Ingredients(), isFree) < group.ingredientsToAddCount) {
      problems.Report("too few ingredients that are never locked for " + recipe.back());
    }
  }
  const std::vector<std::string> knownToTheBestiary = {
      "1 BodyTypes, 1 Features",
      "1 BodyTypes, 1 ColourTheme, 1 Features",
      "1 BodyTypes, 1 ColourTheme, 2 Features",
      "1 BodyTypes, 1 ColourTheme, 3 Features",
      "1 BodyTypes, 2 ColourTheme, 3 Features",
  };
  if (!Contains(knownToTheBestiary, Join(recipe, ", "))) {
    problems.Report("the bestiary knows no recipe " + Join(recipe, ", "));
  }
}

void CheckMergeLevel(const LevelAssets& assets, Problems& problems) {
  // A list that is too short gives null here, so it ends in the same report as a wrong level.
  const Ref<Level> merge = HasIndex(assets.levels, kMergeLevelIdx) ? assets.levels[kMergeLevelIdx] : nullptr;
  if (!merge || !merge->isBrewletMergeLevel || Contains(LevelAssets::Funnel()->LevelsObjects, merge)) {
    problems.Report("templates/Levels: the tenth by name must be the merge level, and not in the funnel");
    return;
  }
  const auto takesOne = [](const Level::IngredientGroupData& group) {
    return group.ingredientsToAddCount == 1;
  };
  if (merge->ingredientGroups.size() != 3 || !std::ranges::all_of(merge->ingredientGroups, takesOne)) {
    problems.Report("templates/Levels/" + merge->Name() + ".json: a merge takes three groups of one");
  }
}

}  // namespace

void CheckLevels(Problems& problems) {
  const LevelAssets& assets = *LevelAssets::Instance();
  // The vectors are compared element by element, so a swapped, missing or additional name is
  // reported too.
  if (LevelAssets::IngredientGroupNames() !=
      std::vector<std::string>{"BodyTypes", "ColourTheme", "Features"}) {
    problems.Report(
        "assets/LevelAssets.json: the groups must be BodyTypes, ColourTheme and Features, in order");
  }
  for (const Ref<Level>& level : assets.levels) {
    // The scope ends with each pass of the loop. CheckMergeLevel runs outside it and therefore
    // puts the path into its own messages.
    const Problems::Scope scope(problems, "templates/Levels/" + level->Name() + ".json");
    CheckParts(*level, problems);
    if (!level->isBrewletMergeLevel) {
      CheckRecipe(*level, problems);
    }
  }
  CheckMergeLevel(assets, problems);
}
