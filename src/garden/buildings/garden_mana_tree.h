#pragma once

#include "garden/grid/process_timer.h"
#include "garden/poi/garden_poi.h"

class GardenManaTreeCanvas;
class TreeObject;

/// Grows mana crystals by itself. A tap harvests it when it is ripe, and otherwise buys its next level.
class GardenManaTree : public GardenPOI {
 public:
  enum class ManaTreeState { None, Processing, ReadyToClaim };

  struct TreeLevels {
    void Describe(Fields& fields);

    Ref<TreeObject> treeObj;
    // The price of reaching this level.
    int rockCost = 0;
    int woodCost = 0;
    int manaCrystalReward = 0;
  };

  struct ManaTreeData : ProcessTimer {
    void Describe(Fields& fields);
    void StartProcess(float duration);
    /// Gives whether it is ripe.
    bool UpdateProcess();

    ManaTreeState state = ManaTreeState::None;
    int treeLevel = 0;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  void ClaimReward();
  /// Null at the last level.
  const TreeLevels* NextLevel() const;

  ManaTreeData data;
  /// In cells.
  Vec2Int size = Vec2Int(1);

 private:
  void OnFrame() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override {}

  void Harvest();
  void StartProcess();
  void ProcessComplete();
  void UpgradePOI();
  void ShowTree();
  void AddClickClaim();
  void RemoveClickClaim();

  /// The seconds that it takes to ripen.
  float processDuration = 10;
  std::vector<TreeLevels> treeLevels;

  Ref<TreeObject> treeobj;
  Ref<GardenManaTreeCanvas> clickClaim;
};
