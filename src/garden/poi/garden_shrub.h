#pragma once

#include "garden/poi/garden_poi.h"
#include "garden/poi/shrub_type.h"

class ShrubObject;

/// Grass, a rock or a tree, which one job clears for rocks and wood. A large one can be worked from any of
/// its cells, by one Brewlet at a time.
class GardenShrub : public GardenPOI {
 public:
  using ShrubType = ::ShrubType;
  using DecorationType = ::DecorationType;

  struct ShrubCellData {
    void Describe(Fields& fields);

    /// It may leave a chest; any other shrub may leave an egg.
    bool spawnChest = false;
    ShrubType shrubType = ShrubType::TallGrass;
    DecorationType decorationType = DecorationType::None;
  };

  Ref<GardenBrewlet> Occupant() override { return GetFootprintOccupant(); }
  Ref<GardenBrewlet> GetMultiCellOccupant(Vec2Int) override { return GetFootprintOccupant(); }
  void CancelExecute() override;
  void OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteCancel(Vec2Int cellPos) override;
  void OnMultiCellExecuteDone(Vec2Int) override { ExecuteDone(); }
  void ReturnPoolObjs() override;

  ShrubCellData data;

 private:
  void OnDestroy() override { ReturnPoolObjs(); }
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override;

  void MakeNeigborInteractable(Vec2Int cell);
  void LeaveFind();

  Ref<ShrubObject> shrubObject;
};
