#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "level/creature/prize_ids.h"

struct PrizeColor {
  PrizeColorLocation location = PrizeColorLocation::Part1;
  Color color;

  void Describe(Fields& fields) {
    fields.Value("location", location);
    fields.Value("color", color);
  }
};

/// A creature's coat: four colours, for its channels R, G, B and A.
struct PrizeColorList {
  std::string colorName;
  std::vector<PrizeColor> colors;

  void Describe(Fields& fields) {
    fields.Value("colorName", colorName);
    fields.Value("colors", colors);
  }
};
