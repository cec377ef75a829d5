#pragma once

#include <optional>

#include "garden/buildings/building_data.h"
#include "garden/buildings/building_mesh.h"
#include "garden/poi/garden_poi.h"
#include "level/content/mesh_assets.h"

class GardenBuildingCanvas;

/// A plot that the player buys and a Brewlet builds on. Then Brewlets work in its slots, each of which pays
/// on a tap and cools down.
class GardenBuilding : public GardenPOI {
 public:
  using BuildingType = ::BuildingType;
  using ProcessState = ::ProcessState;
  using BuildingData = ::BuildingData;
  using BrewletInBuilding = ::BrewletInBuilding;

  static void AddToFocusList(Ref<GardenBuilding> b);
  /// It will not be listed again.
  static void RemoveFromFocusList(Ref<GardenBuilding> b);
  /// The first of the list; empty when there is none.
  static Ref<GardenBuilding> NextToFocusOn();

  int Pritority() override { return 999; }
  bool IsWalkableMultiCell(Vec2Int) override { return !data.constructed; }
  void LoadMesh() override;
  void TimeCatchup() override;

  // Buying and building.
  void Purchase();
  /// Offers a video that ends the building work. Always gives false, since the answer comes later.
  bool TryFinishConstruct();
  void Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void CancelExecute() override;
  void OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteDone(Vec2Int cellPos) override;

  // The slots: garden_building_slots.cpp.
  static bool IsBrewletSlotEmpty(BrewletInBuilding& slot);
  bool HasEmptyBrewletSlot();
  bool HasSlotToClaim() const;
  bool ReserveSlot(Ref<GardenBrewlet> brewlet);
  /// Starts the work in the slot that the Brewlet reserved; nothing if it has none.
  std::optional<BuildingMesh::BrewletSlot> BrewletEnterBuilding(Ref<GardenBrewlet> brewlet);
  BuildingMesh::BrewletSlot GetSlot(int slotIdx) const;
  std::optional<BuildingMesh::BrewletSlot> GetSlotPivot(int brewletId) const;
  void ClearBrewletSlot(Ref<GardenBrewlet> brewlet);
  void ClearBrewletSlot(int brewletId);
  /// Pays for the first slot whose work is done; false when there is none.
  bool TryClaimSlot();

  BuildingData data;

 private:
  void OnFrame() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override { OnMultiCellExecuteDone(Cell()); }

  const MeshAssets::BuildingMesh& Catalogue() const;
  void DoPurchase();
  void CreateBuildingMesh();
  void ShowFirstSlot();
  void UpdateWork(BrewletInBuilding& slot);
  void PayForSlot();

  /// Those that the player has yet to be shown.
  static inline std::vector<Ref<GardenBuilding>> buildingsToFocusOn;

  /// Empty until it is built.
  Ref<BuildingMesh> buildingMesh;
  Ref<GardenBuildingCanvas> buildingCanvas;
};
