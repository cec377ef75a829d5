/*
 * Works out what three saved Brewlets merge into, without changing them: the caller builds the
 * model, saves the result and removes the sources. Of checks everything that can fail before it
 * fills the recipe, so a caller gets a recipe with a body or none at all.
 */
#include "level/flow/merged_recipe.h"

#include "engine/core/lists.h"
#include "foundation/save/player_data.h"

namespace {

using Type = IngredientPrizeContribution::ContributionType;

// Shows every contribution of the type but saves just the first: with colours A and B, `shown`
// gets both and `contributions` gets A. A source with none of the type adds nothing, and the merge
// still goes ahead.
void Inherit(MergedRecipe& recipe, const PlayerData::SavedBrewlet& source, Type type) {
  bool isFirst = true;
  for (int i = 0; i < Count(source.contributions); ++i) {
    const IngredientPrizeContribution& contribution = source.contributions[i];
    if (contribution.contributionType != type) {
      continue;
    }
    recipe.shown.push_back(contribution);
    if (std::exchange(isFirst, false)) {
      recipe.contributions.push_back(contribution);
      if (HasIndex(source.ingredients, i)) {
        recipe.ingredients.push_back(source.ingredients[i]);
      }
    }
  }
}

}  // namespace

std::optional<MergedRecipe> MergedRecipe::Of(const std::vector<int>& brewletIds) {
  if (brewletIds.size() < 3) {
    return std::nullopt;
  }
  const auto bodySource = PlayerData::GetSavedBrewlet(brewletIds[0]);
  const auto colorSource = PlayerData::GetSavedBrewlet(brewletIds[1]);
  const auto featureSource = PlayerData::GetSavedBrewlet(brewletIds[2]);
  if (!bodySource || !colorSource || !featureSource) {
    return std::nullopt;
  }
  const auto body = std::ranges::find(bodySource->contributions, Type::Body,
                                      &IngredientPrizeContribution::contributionType);
  if (body == bodySource->contributions.end()) {
    return std::nullopt;
  }

  MergedRecipe recipe;
  recipe.shownTier = bodySource->tier + 1;
  // A merged Brewlet is saved with the body's ingredient in front, so this also holds when it
  // becomes the body of another merge.
  if (!bodySource->ingredients.empty()) {
    recipe.ingredients.push_back(bodySource->ingredients.front());
  }
  Inherit(recipe, *colorSource, Type::Color);
  Inherit(recipe, *featureSource, Type::Feature);
  recipe.shown.push_back(*body);
  recipe.contributions.push_back(*body);
  return recipe;
}
