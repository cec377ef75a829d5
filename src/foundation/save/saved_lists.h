#pragma once

// The small records that PlayerData keeps its lists in. Names and order of fields are the save format.

#include <string>
#include <vector>

class Fields;

struct StringList {
  void Describe(Fields& fields);

  std::vector<std::string> values;
};

struct IntList {
  void Describe(Fields& fields);

  std::vector<int> values;
};

/// Ingredients that the player has brewed together, and the highest tier reached with them.
struct BrewletCombination {
  void Describe(Fields& fields);
  /// In any order.
  bool Matches(const std::vector<std::string>& ingredients) const;

  std::vector<std::string> values;
  int tier = 0;
};

struct UnlockedBrewletCombinations {
  void Describe(Fields& fields);

  std::vector<BrewletCombination> combinations;
};

/// Names an entry of the bestiary by its ingredients, in order.
struct BrewletBeastiaryId {
  void Describe(Fields& fields);
  bool operator==(const BrewletBeastiaryId&) const = default;
  bool operator==(const std::vector<std::string>& names) const { return id == names; }

  std::vector<std::string> id;
};

struct BrewletBeastiartyIdList {
  void Describe(Fields& fields);

  std::vector<BrewletBeastiaryId> ids;
};
