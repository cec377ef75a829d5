/*
 * Searches a group's ingredients by name and binds its fields for loading.
 */
#include "level/content/ingredient_group.h"

#include "level/content/lookup.h"

void IngredientGroup::Describe(Fields& fields) {
  fields.Value("groupName", groupName);
  fields.Value("ingredients", ingredients);
}

bool IngredientGroup::Holds(const std::string& ingredientName) const {
  return FindRecord(ingredients, &IngredientId::name, ingredientName) != nullptr;
}

int IngredientGroup::IndexOfIngredient(const std::string& ingredientName) const {
  const IngredientId* found = FindRecord(ingredients, &IngredientId::name, ingredientName);
  // The match lies inside the vector's storage, so subtraction gives its index: the third entry
  // gives 2. Holds tells a true 0 from a miss.
  return found ? static_cast<int>(found - ingredients.data()) : 0;
}
