// The lists of PlayerData that say which cauldrons, wands and ingredients the player has.

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "foundation/save/player_data.h"
#include "foundation/save/player_data_util.h"
#include "level/content/level_assets.h"
#include "level/content/mesh_assets.h"
#include "level/ingredients/ingredient_base.h"
#include "level/wand/wand.h"
#include "shell/game/game_manager.h"

namespace {

using Names = PlayerData::Names;

// These strings are keys in the player's stored data: changing one would make an existing save
// read as if that list had never been stored.
constexpr const char* kLevelUnlockedCauldron = "levelUnlockedCauldron";
constexpr const char* kUnlockedWands = "unlockedWands";
constexpr const char* kUsedWands = "usedWands";
constexpr const char* kUsedIngredients = "usedIngredients";
constexpr const char* kUnlockedIngredients = "unlockedIngredients";
constexpr const char* kNewIngredients = "newIngredients";

/// A damaged list reads as the default too.
Names ReadNames(const char* key, const Names& defaultNames = {}) {
  // A missing key and a blank text both end in the default: GetObject answers the first with it,
  // value_or the second.
  const StringList defaultList{defaultNames};
  return PlayerDataUtil::GetObject(key, defaultList).value_or(defaultList).values;
}

void WriteNames(const char* key, const Names& names) {
  PlayerDataUtil::SetObject(key, StringList{names});
}

/// Stores `names` with one more, unless it is among them.
bool WriteWith(const char* key, Names names, const std::string& name) {
  // The list comes by value, so the caller's own stays as it was. A name already in it gives false
  // and costs no write.
  if (Contains(names, name)) {
    return false;
  }
  names.push_back(name);
  WriteNames(key, names);
  return true;
}

IntList ReadCauldronLevels() {
  return PlayerDataUtil::GetObject(kLevelUnlockedCauldron, IntList{}).value_or(IntList{});
}

// The default for both the unlocked and the used wands, worked out at each read until a list is
// stored. The first new unlock writes these names plus the new one, and from then on the stored
// list stands alone: a wand that gains startsUnlocked later does not join it.
Names StartingWands() {
  Names names;
  for (const Ref<Wand>& wand : MeshAssets::Instance()->wands) {
    if (wand->startsUnlocked) {
      names.push_back(wand->Name());
    }
  }
  return names;
}

}  // namespace

bool PlayerData::HasLevelUnlockedCauldron(int lvlIdx) {
  return Contains(ReadCauldronLevels().values, lvlIdx);
}

void PlayerData::UnlockCauldronLevel(int lvlIdx) {
  IntList levels = ReadCauldronLevels();
  // Added without a look for duplicates: a level unlocked twice is listed twice, and the lookup
  // above answers the same.
  levels.values.push_back(lvlIdx);
  PlayerDataUtil::SetObject(kLevelUnlockedCauldron, levels);
}

Names PlayerData::UnlockedWands() {
  return ReadNames(kUnlockedWands, StartingWands());
}

bool PlayerData::IsWandUnlocked(const std::string& wandName) {
  return Contains(UnlockedWands(), wandName);
}

bool PlayerData::UnlockWand(const std::string& wandName) {
  return WriteWith(kUnlockedWands, UnlockedWands(), wandName);
}

Names PlayerData::GetUsedWands() {
  return ReadNames(kUsedWands, StartingWands());
}

void PlayerData::SetUsedWands(const Names& wandNames) {
  WriteNames(kUsedWands, wandNames);
}

bool PlayerData::HasUsedWand(const std::string& wandName) {
  return Contains(GetUsedWands(), wandName);
}

void PlayerData::UseWand(const std::string& wandName) {
  WriteWith(kUsedWands, GetUsedWands(), wandName);
}

Names PlayerData::UsedIngredients() {
  return ReadNames(kUsedIngredients);
}

void PlayerData::SetUsedIngredients(const Names& ingredientNames) {
  WriteNames(kUsedIngredients, ingredientNames);
}

Names PlayerData::UnlockedIngredients() {
  return ReadNames(kUnlockedIngredients);
}

// An ingredient that is not unlockable in any way needs no entry in the list and counts as
// unlocked from the start; a name without an asset counts as locked.
bool PlayerData::IsIngredientUnlocked(const std::string& ingredientName) {
  const Ref<IngredientBase> ingredient = LevelAssets::GetIngredient(ingredientName);
  if (!ingredient) {
    return false;
  }
  return !ingredient->IsUnlockableAnyType() || Contains(UnlockedIngredients(), ingredientName);
}

void PlayerData::UnlockIngredient(const std::string& ingredientName, bool isLevel, int miniGame) {
  const Ref<IngredientBase> ingredient = LevelAssets::GetIngredient(ingredientName);
  if (!ingredient) {
    LogWarning("Cannot unlock an unknown ingredient: " + ingredientName);
    return;
  }
  if (!ingredient->IsUnlockableAnyType()) {
    return;
  }
  // Marked before the check below, so an ingredient unlocked already is marked new again, though
  // it is neither reported nor stored a second time.
  AddNewIngredient(ingredientName);
  const Names unlocked = UnlockedIngredients();
  if (Contains(unlocked, ingredientName)) {
    return;
  }
  // The game manager is told while the stored list still lacks the name, so IsIngredientUnlocked
  // is false during the call. The write below starts from the list read above, so a change that
  // the call made to the stored list would be lost.
  if (isLevel) {
    GameManager::Instance()->IngredientUnlockedLevel(ingredientName, miniGame);
  } else {
    GameManager::Instance()->IngredientUnlockedGarden(ingredientName);
  }
  WriteWith(kUnlockedIngredients, unlocked, ingredientName);
}

int PlayerData::LootTableIngredientCountRemaining() {
  int remaining = 0;
  for (const auto& tier : LevelAssets::Instance()->ingredientLootTable) {
    for (const IngredientId& id : tier.ingredients) {
      // Counts entries, not distinct ingredients: one locked ingredient listed in two tiers adds
      // 2.
      remaining += IsIngredientUnlocked(id.name) ? 0 : 1;
    }
  }
  return remaining;
}

Names PlayerData::NewIngredients() {
  return ReadNames(kNewIngredients);
}

void PlayerData::SetNewIngredients(const Names& ingredientNames) {
  WriteNames(kNewIngredients, ingredientNames);
}

bool PlayerData::IsNewIngredient(const std::string& ingredientName) {
  return Contains(NewIngredients(), ingredientName);
}

void PlayerData::AddNewIngredient(const std::string& ingredientName) {
  WriteWith(kNewIngredients, NewIngredients(), ingredientName);
}

void PlayerData::RemoveNewIngredient(const std::string& ingredientName) {
  Names names = NewIngredients();
  // AddNewIngredient lists a name only once, so taking out the first is enough.
  if (RemoveFirst(names, ingredientName)) {
    SetNewIngredients(names);
  }
}
