/*
 * Looks up a body or a colour list by name alone, and a feature by location and theme together.
 */
#include "level/creature/prize_ids.h"

#include "level/content/mesh_assets.h"

Ref<PrizeBody> PrizeBodyId::Value() const {
  return MeshAssets::GetPrizeBody(name);
}

const PrizeColorList* PrizeColorId::Value() const {
  return MeshAssets::GetPrizeColor(name);
}

Ref<PrizeFeature> PrizeFeatureId::Value() const {
  return MeshAssets::GetPrizeFeatures(location, theme);
}
