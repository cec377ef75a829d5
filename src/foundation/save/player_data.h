#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/save/saved_brewlet.h"
#include "foundation/save/saved_lists.h"

/// The player's progress, in the preferences; docs/saves.md lists the keys. Values and lists are stored as
/// they change, and list getters give copies. Only the saved Brewlets and the bestiary's shown list are
/// held in memory, until `SaveBrewletsToDisk`. Nothing here flushes the store.
class PlayerData {
 public:
  using Names = std::vector<std::string>;
  using StringList = ::StringList;
  using IntList = ::IntList;
  using BrewletCombination = ::BrewletCombination;
  using UnlockedBrewletCombinations = ::UnlockedBrewletCombinations;
  using BrewletBeastiaryId = ::BrewletBeastiaryId;
  using BrewletBeastiartyIdList = ::BrewletBeastiartyIdList;
  using SavedBrewlet = ::SavedBrewlet;
  using SavedBrewlets = ::SavedBrewlets;

  static inline Event<> OnValueChanged;

  // Values whose setters raise OnValueChanged.

  static bool HasSeenWandSelectTutorial();
  static void SetHasSeenWandSelectTutorial(bool value);
  static bool DidRate();
  static void SetDidRate(bool value);
  static bool HasMergedBrewlet();
  static void SetHasMergedBrewlet(bool value);
  static bool HasUsedPortal();
  static void SetHasUsedPortal(bool value);
  static bool SoundEnabled();
  static void SetSoundEnabled(bool value);
  static bool MusicEnabled();
  static void SetMusicEnabled(bool value);
  static bool VibrateEnabled();
  static void SetVibrateEnabled(bool value);
  static int WorldIdx();
  static void SetWorldIdx(int value);
  static int TimesEnteredGarden();
  static void SetTimesEnteredGarden(int value);
  static int LastPlayedLevelIdx();
  static void SetLastPlayedLevelIdx(int value);
  static int SelectedLevelIdx();
  static void SetSelectedLevelIdx(int value);
  static int Rocks();
  static void SetRocks(int value);
  static int Wood();
  static void SetWood(int value);
  static int ManaCrystals();
  static void SetManaCrystals(int value);
  static int RVChestLootTableIdx();
  static void SetRVChestLootTableIdx(int value);
  static std::string SelectedWand();
  static void SetSelectedWand(const std::string& value);
  static bool HasFocusedCauldron(int worldIdx);
  static void SetHasFocusedCauldron(int worldIdx, bool value);
  static bool HasFocusedPortal(int worldIdx);
  static void SetHasFocusedPortal(int worldIdx, bool value);
  static int CauldronLevel();
  /// Clamps to the cauldrons of the mesh catalogue.
  static void SetCauldronLevel(int value);

  // Values whose setters do not.

  static int LastBrewletCreatedIngredientCount();
  static void SetLastBrewletCreatedIngredientCount(int value);
  static int LastWatchedBeastiaryPage();
  static void SetLastWatchedBeastiaryPage(int value);
  static std::string SavedGardenGrid();
  static void SetSavedGardenGrid(const std::string& value);
  static std::string SavedGardenGrid2();
  static void SetSavedGardenGrid2(const std::string& value);

  // Cauldrons and wands. The wands that start unlocked also start as used.

  static bool HasLevelUnlockedCauldron(int lvlIdx);
  static void UnlockCauldronLevel(int lvlIdx);
  static Names UnlockedWands();
  static bool IsWandUnlocked(const std::string& wandName);
  /// False when it was unlocked already.
  static bool UnlockWand(const std::string& wandName);
  static Names GetUsedWands();
  static void SetUsedWands(const Names& wandNames);
  static bool HasUsedWand(const std::string& wandName);
  static void UseWand(const std::string& wandName);

  // Ingredients.

  static Names UsedIngredients();
  static void SetUsedIngredients(const Names& ingredientNames);
  static Names UnlockedIngredients();
  /// True also for one that cannot be locked; false for one that the catalogue lacks.
  static bool IsIngredientUnlocked(const std::string& ingredientName);
  /// Marks it as new even when it was unlocked already.
  static void UnlockIngredient(const std::string& ingredientName, bool isLevel = false, int miniGame = -1);
  static int LootTableIngredientCountRemaining();
  static Names NewIngredients();
  static void SetNewIngredients(const Names& ingredientNames);
  static bool IsNewIngredient(const std::string& ingredientName);
  static void AddNewIngredient(const std::string& ingredientName);
  static void RemoveNewIngredient(const std::string& ingredientName);

  // Combinations of ingredients that have been brewed.

  static UnlockedBrewletCombinations GetUnlockedBrewletCombinations();
  static std::optional<BrewletCombination> GetUnlockedBrewletCombination(
      const UnlockedBrewletCombinations& unlocked, const Names& ingredients);
  static bool IsUnlockedBrewletCombination(const UnlockedBrewletCombinations& unlocked,
                                           const Names& ingredients);
  static void CreatedBrewletCombination(const Names& ingredients, int tier);

  // Saved Brewlets.

  /// The list in memory, which callers may change; never null. While it is empty, each call reads the
  /// store again.
  static std::shared_ptr<SavedBrewlets> GetSavedBrewlets();
  /// Null when there is none.
  static std::shared_ptr<SavedBrewlet> GetSavedBrewlet(int brewletId);
  static void SetSavedBrewlets(std::shared_ptr<SavedBrewlets> savedBrewlets);
  /// Names it if need be, adds it to the list in memory and gives its id: one above the highest in use.
  static int SaveBrewlet(std::shared_ptr<SavedBrewlet> savedBrewlet);
  /// Five names also match a Brewlet of six ingredients, whose third does not count.
  static bool HasSavedBrewletUsingIngredients(const Names& ingredients);
  /// Stores the two lists that are held in memory, as far as they have been loaded.
  static void SaveBrewletsToDisk();

  /// Null until it is first loaded.
  static inline std::shared_ptr<SavedBrewlets> SavedBrewletList;

  // The bestiary.

  static BrewletBeastiartyIdList& BrewletBeastiartyHasShownNew();
  /// Of six names the third does not count here, though `ShowAsNewInBeastiary` stores all six.
  static bool ShouldShowAsNewInBeastiary(Names ingredient);
  static void ShowAsNewInBeastiary(const Names& ingredients);

 private:
  static void SetUnlockedBrewletCombinations(const UnlockedBrewletCombinations& unlocked);

  static inline std::optional<BrewletBeastiartyIdList> brewletBeastiartyHasShownNew;
};
