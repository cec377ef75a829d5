#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/creature/ingredient_prize_contribution.h"

/// One Brewlet that the player has hatched.
struct SavedBrewlet {
  using Contribution = IngredientPrizeContribution;
  using Contributions = std::vector<Contribution>;

  void Describe(Fields& fields);

  /// The contributions of one type, in order.
  static Contributions OfType(const Contributions& contributions, Contribution::ContributionType type);

  /// The mean, rounded down, of the rarities of the first contribution of each type.
  BrewletRarity GetContributionRarity() const { return GetContributionRarity(contributions); }
  static BrewletRarity GetContributionRarity(const Contributions& contributions);

  /// The tribe names of the first colour, the first feature and the body, as far as it has them.
  std::string GetContributionName() const { return GetContributionName(contributions); }
  static std::string GetContributionName(const Contributions& contributions);
  static std::string GetContributionName(const Contribution& body, const Contributions& features,
                                         const Contributions& colors);

  int brewletId = 0;
  std::string firstName;
  /// The tribe name.
  std::string name;
  int tier = 0;
  Contributions contributions;
  /// The names of the ingredients that went into it.
  std::vector<std::string> ingredients;
  /// Set once the player has seen it in the garden.
  bool hideNewTag = false;
};

/// All of them. The records are shared, and whoever holds one may change it in place.
struct SavedBrewlets {
  void Describe(Fields& fields);

  std::vector<std::shared_ptr<SavedBrewlet>> brewlets;
};
