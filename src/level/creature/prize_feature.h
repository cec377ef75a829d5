#pragma once

#include <map>
#include <vector>

#include "level/creature/prize_body.h"

/// Marks a feature's template, so that the catalogue can find it by location and theme.
class PrizeFeature : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetColors(const std::map<PrizeColorLocation, Color>& assignedColors);

  PrizeFeatureLocation location = PrizeFeatureLocation::Head;
  PrizeFeatureTheme theme = PrizeFeatureTheme::Mane;
  std::vector<PrizeBody::ColorParts> colorParts;
};
