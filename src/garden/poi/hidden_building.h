#pragma once

#include "garden/poi/garden_poi.h"
#include "garden/poi/shrub_type.h"

class Collider;
class ParticleEmitter;
class ShrubObject;

/// An overgrown plot. Its cells are cleared one by one, and with the last it turns into the building, the
/// mana tree or the portal that it hid.
class HiddenBuilding : public GardenPOI {
 public:
  using Direction = BlueprintDirection;
  using BuildingBlueprintType = ::BuildingBlueprintType;

  enum class HiddenBuildingType { Building, ManaTree, Portal };

  struct HiddenBuildingData {
    void Describe(Fields& fields);

    HiddenBuildingType hiddenBuildingType = HiddenBuildingType::Building;
    BuildingType buildingType = BuildingType::treeWithSwing;
    /// What grows on each cell, in scan order. Those that are missing are drawn on loading.
    std::vector<ShrubType> shrubTypes;
  };

  /// The size of what a record hides.
  static Vec2Int GetSize(const HiddenBuildingData& record);

  void Describe(Fields& fields) override;

  ShrubType GetShrubType(Vec2Int cell) const;
  /// The cell that one of the plot's own colliders stands for; empty for any other collider.
  Ref<GardenPOI> CellOf(Ref<Collider> collider) const;

  bool IsWalkable() override { return baseData->isExecuteCompleted; }
  bool IsWalkableMultiCell(Vec2Int cellPos) override { return IsCleared(cellPos); }
  void OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void CancelExecute() override;
  void OnMultiCellExecuteCancel(Vec2Int cellPos) override;
  void OnMultiCellExecuteDone(Vec2Int cellPos) override;
  void MultiCellWasTapped(Vec2Int gridPos) override;
  void WasTapped() override { MultiCellWasTapped(Cell()); }
  void LoadMesh() override;
  void ReturnPoolObjs() override;

  HiddenBuildingData data;

 private:
  void OnDestroy() override { ReturnPoolObjs(); }
  void LoadCellData() override { data = ReadKindRecord<HiddenBuildingData>(); }
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override { OnMultiCellExecuteDone(Cell()); }

  bool IsCleared(Vec2Int cell) const;
  void DrawMissingShrubs();
  void AddOriginCollider();
  void Reveal();

  Ref<ParticleEmitter> destroyFX;

  /// By offset inside the plot; empty where it is cleared.
  CellArray<Ref<ShrubObject>> cellMesh;
  /// In scan order. Only the origin needs one, since the other cells bring their own.
  std::vector<Ref<Collider>> cols;
};
