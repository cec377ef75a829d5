#pragma once

#include <string>

#include "garden/agents/brewlet_rarity.h"
#include "level/creature/prize_ids.h"

/// What one ingredient gives a Brewlet: its body, a list of colours or a feature. A saved Brewlet keeps a
/// copy of each, from which it can be built again anywhere.
struct IngredientPrizeContribution {
  enum class ContributionType { Body, Color, Feature };

  void Describe(Fields& fields);

  /// Which of the three ids counts.
  ContributionType contributionType = ContributionType::Body;
  PrizeBodyId bodyId;
  PrizeColorId colorId;
  PrizeFeatureId featureId;
  /// Its word in the Brewlet's tribe name.
  std::string tribeName;
  BrewletRarity rarity = BrewletRarity::Common;
};
