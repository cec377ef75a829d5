#include "shell/screens/beastiary_page.h"

#include <algorithm>
#include <limits>

#include "engine/core/lists.h"

namespace {

constexpr int kFirstFeature = 2;

/// The names that a brew is listed under on a page, if it belongs there.
std::optional<BeastiaryPage::Names> ListedNames(BeastiaryPage::Names names, int page) {
  // The longest recipe has two colours, and is listed without the second.
  if (Count(names) == BeastiaryPage::kMostIngredients + 1) {
    names.erase(names.begin() + kFirstFeature);
  }
  const bool belongs = Count(names) == page || (Count(names) == 2 && page == 3);
  return belongs ? std::optional(std::move(names)) : std::nullopt;
}

/// By each of the first `positions` indexes in turn; an id that has run out comes last.
bool ComesBefore(const BeastiaryPage::Combination& a, const BeastiaryPage::Combination& b, int positions) {
  const auto at = [](const BeastiaryPage::EntryId& id, int position) {
    return position < Count(id) ? id[position] : std::numeric_limits<int>::max();
  };
  for (int position = 0; position < positions; ++position) {
    if (at(a.id, position) != at(b.id, position)) {
      return at(a.id, position) < at(b.id, position);
    }
  }
  return false;
}

// A brew is known by its ingredients in any order, as the save knows it: compared by their indexes in order,
// a brew made in another order would be listed twice, or also shown as still to be found.
auto HasIngredients(const BeastiaryPage::Names& names) {
  return [&names](const BeastiaryPage::Combination& combination) {
    return std::ranges::is_permutation(combination.ingredients, names);
  };
}

}  // namespace

BeastiaryPage::BeastiaryPage(int ingredientCount, std::vector<IngredientGroup> groups,
                             const std::vector<BrewletCombination>& brewed)
    : ingredientCount(ingredientCount), groups(std::move(groups)) {
  if (ingredientCount > 0 && !this->groups.empty()) {
    AddCollected(brewed);
    AddLocked();
  }
}

bool BeastiaryPage::IncrementIdxPos(EntryId& idxPos) const {
  const int length = Count(idxPos);
  const auto groupCount = [&](int position) { return Count(GroupAt(position, length).ingredients); };
  for (int i = 0; i < std::min(length, kFirstFeature); ++i) {
    if (++idxPos[i] < groupCount(i)) {
      return true;
    }
    idxPos[i] = 0;
  }
  for (int i = kFirstFeature; i < length; ++i) {
    ++idxPos[i];
  }
  return length > kFirstFeature && idxPos.back() < groupCount(length - 1);
}

std::optional<BeastiaryPage::EntryId> BeastiaryPage::NextIdxPos(EntryId idxPos) const {
  return IncrementIdxPos(idxPos) ? std::optional(std::move(idxPos)) : std::nullopt;
}

void BeastiaryPage::AddCollected(const std::vector<BrewletCombination>& brewed) {
  for (const BrewletCombination& saved : brewed) {
    const std::optional<Names> names = ListedNames(saved.values, ingredientCount);
    const std::optional<EntryId> id = names ? IdOf(*names) : std::nullopt;
    if (!id) {
      continue;
    }
    const auto listed = std::ranges::find_if(allBrewlets, HasIngredients(*names));
    if (listed == allBrewlets.end()) {
      allBrewlets.push_back({*id, *names, saved.tier});
    } else {
      listed->tier = std::max(*listed->tier, saved.tier);
    }
  }
  if (allBrewlets.empty()) {
    return;
  }
  // As many indexes count as the first brew listed has.
  const int positions = Count(allBrewlets.front().id);
  std::ranges::stable_sort(allBrewlets, [positions](const Combination& a, const Combination& b) {
    return ComesBefore(a, b, positions);
  });
}

void BeastiaryPage::AddLocked() {
  const std::vector<Combination> brewletsCollected = allBrewlets;
  EntryId id;
  for (int position = 0; position < ingredientCount; ++position) {
    id.push_back(std::max(position - kFirstFeature, 0));
  }
  do {
    const std::optional<Names> names = NamesOf(id);
    if (names && std::ranges::none_of(brewletsCollected, HasIngredients(*names))) {
      allBrewlets.push_back({id, *names, std::nullopt});
    }
  } while (IncrementIdxPos(id));
}

std::optional<BeastiaryPage::EntryId> BeastiaryPage::IdOf(const Names& names) const {
  EntryId id;
  for (const std::string& name : names) {
    const auto group =
        std::ranges::find_if(groups, [&](const IngredientGroup& each) { return each.Holds(name); });
    if (group == groups.end()) {
      return std::nullopt;
    }
    id.push_back(group->IndexOfIngredient(name));
  }
  return id;
}

std::optional<BeastiaryPage::Names> BeastiaryPage::NamesOf(const EntryId& id) const {
  Names names;
  for (int position = 0; position < Count(id); ++position) {
    const IngredientGroup& group = GroupAt(position, Count(id));
    if (!HasIndex(group.ingredients, id[position])) {
      return std::nullopt;
    }
    names.push_back(group.ingredients[id[position]].name);
  }
  return names;
}

const IngredientGroup& BeastiaryPage::GroupAt(int position, int length) const {
  // The shortest recipe has no colour.
  const int group = length == 2 && position == 1 ? kFirstFeature : position;
  return groups[std::min(group, Count(groups) - 1)];
}
