/*
 * Lists the saved fields of a Brewlet and derives its name and rarity from its contributions. Both
 * names come down to one helper that takes the contributions in groups and joins the first tribe
 * name of each, so the order of the groups is the order of the words: colour, feature, body.
 */
#include "foundation/save/saved_brewlet.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace {

using ContributionType = IngredientPrizeContribution::ContributionType;

std::string JoinFirstTribeNames(const std::vector<SavedBrewlet::Contributions>& groups) {
  std::vector<std::string> words;
  for (const SavedBrewlet::Contributions& group : groups) {
    // An empty group is skipped, which keeps front() valid and leaves no double space in the name.
    if (!group.empty()) {
      words.push_back(group.front().tribeName);
    }
  }
  return Join(words, " ");
}

}  // namespace

void SavedBrewlet::Describe(Fields& fields) {
  fields.Key("brewletId", brewletId);
  fields.Value("firstName", firstName);
  fields.Value("name", name);
  fields.Value("tier", tier);
  fields.Value("contributions", contributions);
  fields.Value("ingredients", ingredients);
  fields.Value("hideNewTag", hideNewTag);
}

SavedBrewlet::Contributions SavedBrewlet::OfType(const Contributions& contributions, ContributionType type) {
  // Filters a copy and keeps the order, so the front of the result is the first of its type, on
  // which the names rely.
  Contributions found = contributions;
  std::erase_if(found, [type](const Contribution& other) { return other.contributionType != type; });
  return found;
}

BrewletRarity SavedBrewlet::GetContributionRarity(const Contributions& contributions) {
  std::vector<ContributionType> seen;
  int64_t total = 0;
  for (const Contribution& contribution : contributions) {
    // Later contributions of a type already seen do not count. Two colours of rarity 1 and 3 and a
    // body of rarity 2 give (1 + 2) / 2 = 1.
    if (!Contains(seen, contribution.contributionType)) {
      seen.push_back(contribution.contributionType);
      total += static_cast<int>(contribution.rarity);
    }
  }
  // Without contributions there is nothing to divide by, so the answer is Common.
  return seen.empty() ? BrewletRarity::Common : static_cast<BrewletRarity>(total / Count(seen));
}

std::string SavedBrewlet::GetContributionName(const Contributions& contributions) {
  return JoinFirstTribeNames({OfType(contributions, ContributionType::Color),
                              OfType(contributions, ContributionType::Feature),
                              OfType(contributions, ContributionType::Body)});
}

std::string SavedBrewlet::GetContributionName(const Contribution& body, const Contributions& features,
                                              const Contributions& colors) {
  return JoinFirstTribeNames({colors, features, Contributions{body}});
}

void SavedBrewlets::Describe(Fields& fields) {
  fields.Value("brewlets", brewlets);
}
