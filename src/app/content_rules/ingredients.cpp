/*
 * Checks ingredients and bodies against the lists that refer to them, and reports what does not
 * fit together. CheckIngredients goes through the groups; for each ingredient, CheckGift looks at
 * what it adds to a creature and CheckSource at how the player can get it, with IsLoot searching
 * the chest and building tables. CheckBodies pairs each body with each feature. The checks go on
 * after a report, so one run can show many problems.
 */
#include "app/content_rules/content_rules.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "level/content/level_assets.h"
#include "level/content/lookup.h"
#include "level/content/mesh_assets.h"
#include "level/creature/prize_body.h"
#include "level/creature/prize_feature.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/color_styles.h"

namespace {

bool IsLoot(const std::string& name) {
  // Generic, so that it serves the tiers of both loot tables.
  const auto lists = [&name](const auto& tier) {
    return FindRecord(tier.ingredients, &IngredientId::name, name);
  };
  const auto paysIt = [&lists](const LevelAssets::BuildingLootTier& tier) {
    const MeshAssets::BuildingMesh* building = MeshAssets::GetBuildingData(tier.buildingType);
    // A building tier counts only if its building exists and is set to reward ingredients; being
    // listed is not enough.
    return building && building->ingredientReward && lists(tier);
  };
  const LevelAssets& assets = *LevelAssets::Instance();
  return std::ranges::any_of(assets.ingredientLootTable, lists) ||
         std::ranges::any_of(assets.buildingLootTable, paysIt);
}

void CheckSource(const IngredientBase& ingredient, Problems& problems) {
  if (ingredient.isPurchasable && ingredient.isUnlockWithRV) {
    problems.Report("it cannot be both for sale and a video's reward");
  }
  // The funnel can switch video rewards off, and then a locked ingredient marked for a video needs
  // another source, such as loot.
  const bool hasVideo = ingredient.isUnlockWithRV && LevelAssets::Funnel()->unlockIngredientsWithRV;
  if (ingredient.IsUnlockableAnyType() && !ingredient.isPurchasable && !hasVideo &&
      !IsLoot(ingredient.Name())) {
    problems.Report("it is locked, and no shelf, video, chest or building gives it");
  }
}

/// The groups stand in the order of the types of contribution.
void CheckGift(const IngredientBase& ingredient, int groupIdx, Problems& problems) {
  const IngredientPrizeContribution& gift = ingredient.prizeContribution;
  // An ingredient in group 0 has to carry the contribution type whose value is 0, and so on up the
  // list.
  if (static_cast<int>(gift.contributionType) != groupIdx) {
    problems.Report("it gives a " + EnumName(gift.contributionType) + " but lies in another group");
  }
  if (gift.contributionType == IngredientPrizeContribution::ContributionType::Feature &&
      !gift.featureId.Value()) {
    problems.Report("MeshAssets has no such feature at that location");
  }
  if (gift.tribeName.empty() || !ingredient.icon) {
    problems.Report("it needs a tribe name and an icon");
  }
  if (!Contains(ColorStyles::IngredientTextureNames(), ingredient.ingredientTextureId.name)) {
    problems.Report(Format("ColorStyles has no style \"{0}\"", ingredient.ingredientTextureId.name));
  }
}

}  // namespace

void CheckIngredients(Problems& problems) {
  const std::vector<IngredientGroup>& groups = LevelAssets::Instance()->ingredientGroups;
  for (int groupIdx = 0; groupIdx < Count(groups); ++groupIdx) {
    for (const IngredientId& id : groups[groupIdx].ingredients) {
      const Problems::Scope scope(problems, "templates/Ingredients/" + id.name + ".json");
      // An id that leads to no ingredient is passed over here.
      if (const Ref<IngredientBase> ingredient = id.Ingredient()) {
        CheckGift(*ingredient, groupIdx, problems);
        CheckSource(*ingredient, problems);
      }
    }
  }
  // Outside the loop no scope names the file, so the message does it.
  if (!LevelAssets::GetIngredient("TestBrewletIngredient")) {
    problems.Report("assets/LevelAssets.json: a merge needs the ingredient \"TestBrewletIngredient\"");
  }
}

void CheckBodies(Problems& problems) {
  const MeshAssets& assets = *MeshAssets::Instance();
  for (const Ref<PrizeBody>& body : assets.prizeBodyTypes) {
    const Problems::Scope scope(problems, "templates/Creatures/" + body->Name() + ".json");
    // Bodies with "_Level" in their name are exempt: a body "Foo" needs a twin, while "Foo_Level2"
    // does not.
    if (!Contains(body->Name(), "_Level") && !MeshAssets::GetPrizeBody(body->Name(), 1)) {
      problems.Report("it has no \"_Level2\" twin to be merged into");
    }
    if (!body->mallet || !body->baseTail) {
      problems.Report("it needs a mallet and a base tail");
    }
    for (const Ref<PrizeFeature>& feature : assets.prizeFeatures) {
      // Locations are matched by theme, so one location serves the features that share it.
      if (!FindRecord(body->featureLocations, &PrizeBody::FeatureLocation::theme, feature->theme)) {
        problems.Report("it cannot wear " + EnumName(feature->theme));
      }
    }
  }
}
