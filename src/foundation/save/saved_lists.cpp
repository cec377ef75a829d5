/*
 * Lists the fields under which the small list records are saved and loaded, and compares a brewed
 * combination with given ingredients regardless of order.
 */
#include "foundation/save/saved_lists.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"

void StringList::Describe(Fields& fields) {
  fields.Value("values", values);
}

void IntList::Describe(Fields& fields) {
  fields.Value("values", values);
}

void BrewletCombination::Describe(Fields& fields) {
  fields.Value("values", values);
  fields.Value("tier", tier);
}

bool BrewletCombination::Matches(const std::vector<std::string>& ingredients) const {
  // With equal sizes, looking one way is enough as long as no name is repeated: A, B matches B, A
  // but not A, C.
  const auto isGiven = [&](const std::string& name) { return Contains(ingredients, name); };
  return values.size() == ingredients.size() && std::all_of(values.begin(), values.end(), isGiven);
}

void UnlockedBrewletCombinations::Describe(Fields& fields) {
  fields.Value("combinations", combinations);
}

void BrewletBeastiaryId::Describe(Fields& fields) {
  fields.Value("id", id);
}

void BrewletBeastiartyIdList::Describe(Fields& fields) {
  fields.Value("ids", ids);
}
