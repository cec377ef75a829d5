#include "engine/core/lists.h"
#include "foundation/save/player_data.h"
#include "level/content/level_assets.h"
#include "level/content/lookup.h"

namespace {

/// Adds what the player has yet to win, in order. True once the loot is full.
bool Gather(const std::vector<IngredientId>& tier, int lootCount, const PlayerData::Names& unlocked,
            std::vector<IngredientId>& loot) {
  for (const IngredientId& id : tier) {
    // The saved list counts even for a name that the catalogue no longer knows.
    if (Contains(unlocked, id.name) || PlayerData::IsIngredientUnlocked(id.name)) {
      continue;
    }
    loot.push_back(id);
    if (Count(loot) >= lootCount) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool LevelAssets::RVChestLootTier::CanGiveWand() const {
  return giveWand && !PlayerData::IsWandUnlocked(wand.name);
}

std::vector<IngredientId> LevelAssets::GetIngredientLoot(int lootCount) const {
  const PlayerData::Names unlocked = PlayerData::UnlockedIngredients();
  std::vector<IngredientId> loot;
  for (const IngredientLootTier& tier : ingredientLootTable) {
    if (Gather(tier.ingredients, lootCount, unlocked, loot)) {
      break;
    }
  }
  return loot;
}

std::vector<IngredientId> LevelAssets::GetBuildingLoot(int lootCount, BuildingType buildingType) const {
  std::vector<IngredientId> loot;
  if (const BuildingLootTier* tier =
          FindRecord(buildingLootTable, &BuildingLootTier::buildingType, buildingType)) {
    Gather(tier->ingredients, lootCount, PlayerData::UnlockedIngredients(), loot);
  }
  return loot;
}

const LevelAssets::RVChestLootTier& LevelAssets::GetRVChestLootTier() const {
  if (rvChestLootTable.empty()) {
    throw ContentError("LevelAssets has no rvChestLootTable");
  }
  // Unsigned, so that no saved index can overflow or point outside the table.
  const auto turn = static_cast<unsigned>(PlayerData::RVChestLootTableIdx());
  PlayerData::SetRVChestLootTableIdx(static_cast<int>(turn + 1));
  return rvChestLootTable[turn % rvChestLootTable.size()];
}
