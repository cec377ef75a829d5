#pragma once

#include <string>
#include <vector>

#include "level/content/content_ids.h"

/// The ingredients that share a shelf: the bodies, the colours or the features.
struct IngredientGroup {
  std::string groupName;
  std::vector<IngredientId> ingredients;

  void Describe(Fields& fields);

  bool Holds(const std::string& ingredientName) const;
  /// 0 for a name that the group does not hold.
  int IndexOfIngredient(const std::string& ingredientName) const;
};
