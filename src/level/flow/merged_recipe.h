#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/creature/ingredient_prize_contribution.h"

/// What a merge makes of three saved Brewlets: the body of the first, the colours of the second and
/// the features of the third.
struct MergedRecipe {
  /// Nothing with fewer than three Brewlets that are still saved, or when the first has no body.
  static std::optional<MergedRecipe> Of(const std::vector<int>& brewletIds);

  /// What the hatched model wears: every colour and every feature.
  std::vector<IngredientPrizeContribution> shown;
  int shownTier = 1;
  /// What is saved: the first colour, the first feature, and the body.
  std::vector<IngredientPrizeContribution> contributions;
  /// Their ingredients, but with the body first.
  std::vector<std::string> ingredients;
};
