#include "level/creature/ingredient_prize_contribution.h"

#include "engine/assets/fields.h"

// The order of the fields in these lists is part of the save format.

void PrizeBodyId::Describe(Fields& fields) {
  fields.Value("name", name);
}

void PrizeColorId::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("location", location);
}

void PrizeFeatureId::Describe(Fields& fields) {
  fields.Value("location", location);
  fields.Value("theme", theme);
}

void IngredientPrizeContribution::Describe(Fields& fields) {
  fields.Value("contributionType", contributionType);
  fields.Value("bodyId", bodyId);
  fields.Value("colorId", colorId);
  fields.Value("featureId", featureId);
  fields.Value("tribeName", tribeName);
  fields.Value("rarity", rarity);
}
