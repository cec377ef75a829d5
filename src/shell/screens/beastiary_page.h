#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/save/saved_lists.h"
#include "level/content/ingredient_group.h"

/// What one page of the bestiary lists: the combinations of that many ingredients which the player has
/// brewed, and after them those still to be found.
class BeastiaryPage {
 public:
  using Names = std::vector<std::string>;
  /// For each ingredient, its index in its group: a body, a colour, and then features.
  using EntryId = std::vector<int>;

  struct Combination {
    EntryId id;
    /// A brew keeps the names it was made of. Read back from its indexes, a brew with a name outside the
    /// group of its place would be shown as another, and black.
    Names ingredients;
    /// The highest that was reached; nothing until it has been brewed.
    std::optional<int> tier;
  };

  static constexpr int kMostIngredients = 5;

  BeastiaryPage() = default;
  /// `groups` are the bodies, the colours and the features.
  BeastiaryPage(int ingredientCount, std::vector<IngredientGroup> groups,
                const std::vector<BrewletCombination>& brewed);

  const std::vector<Combination>& AllBrewlets() const { return allBrewlets; }

  static bool EntryIdIsSame(const EntryId& a, const EntryId& b) { return a == b; }
  /// Steps to the next id; false after the last. Several features move together, as a run of neighbours.
  bool IncrementIdxPos(EntryId& idxPos) const;
  std::optional<EntryId> NextIdxPos(EntryId idxPos) const;

 private:
  void AddCollected(const std::vector<BrewletCombination>& brewed);
  void AddLocked();
  /// Nothing when the catalogue lacks one of the names: a save may hold a brew of an ingredient that has
  /// since been removed, and that brew is left out rather than given an index of no ingredient.
  std::optional<EntryId> IdOf(const Names& names) const;
  /// Nothing when an index lies outside its group.
  std::optional<Names> NamesOf(const EntryId& id) const;
  const IngredientGroup& GroupAt(int position, int length) const;

  int ingredientCount = 0;
  std::vector<IngredientGroup> groups;
  std::vector<Combination> allBrewlets;
};
