/*
 * Keeps an ordered list of levels along with authored settings. OnValueChanged resolves the
 * authored entries into LevelsObjects, and the getters read only that list, so it must run after
 * the catalogue has loaded its levels and before a getter is used.
 */
#include "level/content/level_funnel.h"

#include "engine/core/lists.h"
#include "level/content/level_assets.h"
#include "level/content/lookup.h"
#include "level/flow/level.h"

void LevelFunnel::LevelFnnelClass::Describe(Fields& fields) {
  fields.Value("obj", obj);
}

void LevelFunnel::Describe(Fields& fields) {
  fields.Value("levels", levels);
  fields.Value("levelsFolded", levelsFolded);
  fields.Value("unlockIngredientsWithRV", unlockIngredientsWithRV);
  fields.Value("finishConstructionRV", finishConstructionRV);
  fields.Value("upgradeManatreeWithRV", upgradeManatreeWithRV);
  fields.Value("doubleCrystalsOnGameOverRV", doubleCrystalsOnGameOverRV);
  fields.Value("increaseWorkSpeedRV", increaseWorkSpeedRV);
  fields.Value("increaseWorkerWalkSpeedMultiplier", increaseWorkerWalkSpeedMultiplier);
  fields.Value("increaseWorkerSpeedMultiplier", increaseWorkerSpeedMultiplier);
  fields.Value("shrubRemovedInterstitial", shrubRemovedInterstitial);
  fields.Value("collectChestInterstitial", collectChestInterstitial);
  fields.Value("collectBuildingRewardInterstitial", collectBuildingRewardInterstitial);
}

// Counts from 0, and throws for an index outside the list.
Ref<Level> LevelFunnel::GetLevel(int aLevel) const {
  return LevelsObjects.at(aLevel);
}

Ref<Level> LevelFunnel::GetLevel(const std::string& aLevelName) const {
  return FindNamed(LevelsObjects, aLevelName);
}

int LevelFunnel::GetAmountOfLevels() const {
  return Count(LevelsObjects);
}

void LevelFunnel::OnValueChanged() {
  // Without this, each reload would append the levels a second time.
  LevelsObjects.clear();
  for (const LevelFnnelClass& entry : levels) {
    // Blank entries are skipped and the rest close up: A, blank, B puts B at index 1. A level that
    // is not found still takes its place as null, which LevelAssets::Check reports.
    if (entry.obj) {
      LevelsObjects.push_back(LevelAssets::GetLevelFromResources(entry.obj->Name()));
    }
  }
}
