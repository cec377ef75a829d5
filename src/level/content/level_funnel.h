#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Level;
class SceneObject;

/// One order of play: its levels, and which videos and interstitials it offers.
class LevelFunnel : public Asset {
 public:
  struct LevelFnnelClass {
    /// Only its name is used.
    Ref<SceneObject> obj;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;

  void Init() { OnValueChanged(); }
  /// An index outside the list is a fault.
  Ref<Level> GetLevel(int aLevel) const;
  Ref<Level> GetLevel(const std::string& aLevelName) const;
  int GetAmountOfLevels() const;

  std::vector<LevelFnnelClass> levels;
  /// `levels`, resolved. An entry is empty where the catalogue has no level of that name. It is not read from
  /// content: only the funnel in play is ever asked, and it is resolved whenever the catalogue loads.
  std::vector<Ref<Level>> LevelsObjects;
  bool levelsFolded = false;
  bool unlockIngredientsWithRV = false;
  bool finishConstructionRV = false;
  bool upgradeManatreeWithRV = false;
  bool doubleCrystalsOnGameOverRV = false;
  bool increaseWorkSpeedRV = false;
  float increaseWorkerWalkSpeedMultiplier = 3;
  float increaseWorkerSpeedMultiplier = 2;
  bool shrubRemovedInterstitial = false;
  bool collectChestInterstitial = true;
  bool collectBuildingRewardInterstitial = true;

 private:
  void OnValueChanged();
};
