// The part of PlayerData that remembers what has been brewed: Brewlets, combinations and the bestiary.

#include <algorithm>
#include <set>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "level/creature/brewlet_names.h"

namespace {

using Names = PlayerData::Names;

constexpr const char* kCombinations = "unlockedBrewletCombination";
constexpr const char* kShownAsNew = "brewletBeastiaryHasShownNewIdList";
constexpr const char* kBrewlets = PlayerDataUtil::kSavedBrewletsKey;

// The third ingredient of a recipe of six has no part in what the bestiary calls the Brewlet.
constexpr size_t kLongRecipe = 6;
constexpr size_t kIgnoredIngredient = 2;

template <class T>
T ReadOrEmpty(const char* key) {
  return PlayerDataUtil::GetObject(key, T{}).value_or(T{});
}

/// Play never gets this far, and beyond it there would soon be no next id.
constexpr int kDamagedIds = 1'000'000'000;

int NextId(const SavedBrewlets& saved) {
  int id = 0;
  for (const std::shared_ptr<SavedBrewlet>& other : saved.brewlets) {
    if (other->brewletId < kDamagedIds) {
      id = std::max(id, other->brewletId + 1);
    }
  }
  return id;
}

/// Gives a new id to each Brewlet whose own is out of range or taken, since ids tell them apart.
void MendIds(SavedBrewlets& saved) {
  std::set<int> taken;
  for (const std::shared_ptr<SavedBrewlet>& brewlet : saved.brewlets) {
    if (brewlet->brewletId < 0 || brewlet->brewletId >= kDamagedIds || taken.contains(brewlet->brewletId)) {
      brewlet->brewletId = NextId(saved);
    }
    taken.insert(brewlet->brewletId);
  }
}

/// Read as every record is, so that damage to one Brewlet costs that one alone. One with nothing that it was
/// brewed from cannot be shown or worked with, and is left out as well; the text is kept aside.
SavedBrewlets ReadSavedBrewlets() {
  SavedBrewlets saved = PlayerDataUtil::GetObject(kBrewlets, SavedBrewlets{}).value_or(SavedBrewlets{});
  const auto isEmpty = [](const std::shared_ptr<SavedBrewlet>& brewlet) {
    return brewlet->ingredients.empty();
  };
  if (std::erase_if(saved.brewlets, isEmpty) > 0) {
    PlayerDataUtil::KeepUnreadable(kBrewlets);
  }
  return saved;
}

bool IsMadeFrom(const SavedBrewlet& brewlet, const Names& names) {
  const Names& used = brewlet.ingredients;
  const bool isShortened = used.size() == kLongRecipe && names.size() == kLongRecipe - 1;
  if (!isShortened && used.size() != names.size()) {
    return false;
  }
  return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
    const int position = IndexOf(used, name);
    return position >= 0 && !(isShortened && position == static_cast<int>(kIgnoredIngredient));
  });
}

}  // namespace

UnlockedBrewletCombinations PlayerData::GetUnlockedBrewletCombinations() {
  return ReadOrEmpty<UnlockedBrewletCombinations>(kCombinations);
}

void PlayerData::SetUnlockedBrewletCombinations(const UnlockedBrewletCombinations& unlocked) {
  PlayerDataUtil::SetObject(kCombinations, unlocked);
}

std::optional<BrewletCombination> PlayerData::GetUnlockedBrewletCombination(
    const UnlockedBrewletCombinations& unlocked, const Names& ingredients) {
  for (const BrewletCombination& combination : unlocked.combinations) {
    if (combination.Matches(ingredients)) {
      return combination;
    }
  }
  return std::nullopt;
}

bool PlayerData::IsUnlockedBrewletCombination(const UnlockedBrewletCombinations& unlocked,
                                              const Names& ingredients) {
  return GetUnlockedBrewletCombination(unlocked, ingredients).has_value();
}

void PlayerData::CreatedBrewletCombination(const Names& ingredients, int tier) {
  UnlockedBrewletCombinations unlocked = GetUnlockedBrewletCombinations();
  for (BrewletCombination& combination : unlocked.combinations) {
    if (combination.Matches(ingredients)) {
      if (combination.tier < tier) {
        combination.tier = tier;
        SetUnlockedBrewletCombinations(unlocked);
      }
      return;
    }
  }
  unlocked.combinations.push_back({ingredients, tier});
  SetUnlockedBrewletCombinations(unlocked);
}

std::shared_ptr<SavedBrewlets> PlayerData::GetSavedBrewlets() {
  if (!SavedBrewletList || SavedBrewletList->brewlets.empty()) {
    SavedBrewletList = std::make_shared<SavedBrewlets>(ReadSavedBrewlets());
    MendIds(*SavedBrewletList);
  }
  return SavedBrewletList;
}

std::shared_ptr<SavedBrewlet> PlayerData::GetSavedBrewlet(int brewletId) {
  const std::shared_ptr<SavedBrewlets> saved = GetSavedBrewlets();
  for (const std::shared_ptr<SavedBrewlet>& brewlet : saved->brewlets) {
    if (brewlet->brewletId == brewletId) {
      return brewlet;
    }
  }
  return nullptr;
}

void PlayerData::SetSavedBrewlets(std::shared_ptr<SavedBrewlets> savedBrewlets) {
  SavedBrewletList = std::move(savedBrewlets);
}

int PlayerData::SaveBrewlet(std::shared_ptr<SavedBrewlet> savedBrewlet) {
  if (savedBrewlet->name.empty()) {
    savedBrewlet->name = savedBrewlet->GetContributionName();
  }
  if (savedBrewlet->firstName.empty()) {
    savedBrewlet->firstName = BrewletNames::GetName();
  }
  if (!SavedBrewletList) {
    GetSavedBrewlets();
  }
  const int id = NextId(*SavedBrewletList);
  savedBrewlet->brewletId = id;
  SavedBrewletList->brewlets.push_back(savedBrewlet);
  SetLastBrewletCreatedIngredientCount(Count(savedBrewlet->ingredients));
  CreatedBrewletCombination(savedBrewlet->ingredients, savedBrewlet->tier);
  return id;
}

bool PlayerData::HasSavedBrewletUsingIngredients(const Names& ingredients) {
  const std::shared_ptr<SavedBrewlets> saved = GetSavedBrewlets();
  return std::any_of(saved->brewlets.begin(), saved->brewlets.end(),
                     [&](const auto& brewlet) { return IsMadeFrom(*brewlet, ingredients); });
}

void PlayerData::SaveBrewletsToDisk() {
  PlayerDataUtil::SetObject(kBrewlets, SavedBrewletList.get());
  if (brewletBeastiartyHasShownNew) {
    PlayerDataUtil::SetObject(kShownAsNew, *brewletBeastiartyHasShownNew);
  }
}

BrewletBeastiartyIdList& PlayerData::BrewletBeastiartyHasShownNew() {
  if (!brewletBeastiartyHasShownNew) {
    brewletBeastiartyHasShownNew = ReadOrEmpty<BrewletBeastiartyIdList>(kShownAsNew);
  }
  return *brewletBeastiartyHasShownNew;
}

bool PlayerData::ShouldShowAsNewInBeastiary(Names ingredient) {
  if (ingredient.size() == kLongRecipe) {
    // The bestiary lists it under the colour that went in first when it was first brewed. Read as it went in
    // this time, a Brewlet whose colours came the other way round would never match what the bestiary has
    // shown, and the menu's and the garden's tags would stay on for good.
    if (const auto firstBrew = GetUnlockedBrewletCombination(GetUnlockedBrewletCombinations(), ingredient)) {
      ingredient = firstBrew->values;
    }
    ingredient.erase(ingredient.begin() + kIgnoredIngredient);
  }
  // A combination is the same whichever of its features went in first: the bestiary shows it in the order of
  // its first brew, and a later one may differ.
  return std::ranges::none_of(BrewletBeastiartyHasShownNew().ids, [&](const BrewletBeastiaryId& shown) {
    return std::ranges::is_permutation(shown.id, ingredient);
  });
}

void PlayerData::ShowAsNewInBeastiary(const Names& ingredients) {
  BrewletBeastiartyHasShownNew().ids.push_back({ingredients});
}
