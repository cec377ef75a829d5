#pragma once

#include "garden/buildings/portal_gems.h"
#include "garden/poi/garden_poi.h"

class Animator;
class UpgradePortalCanvas;

/// The way to the next world. It must be reached, repaired by payment or by videos, and given three gems.
class GardenPortal : public GardenPOI {
 public:
  using PortalGems = ::PortalGems;

  struct GardenPortalData {
    void Describe(Fields& fields);
    bool HasGem(PortalGems gem) const;
    bool HasAllGems() const;

    bool isAccessible = false;
    bool hasFocused = false;
    bool purchased = false;
    std::vector<PortalGems> collectedGems;
  };

  void Describe(Fields& fields) override;

  void LoadMesh() override { PointAtGemRocks(); }

  /// Offers the repair once a cell beside it is free.
  void CheckIfUpgradable();
  /// It takes more than each price.
  bool CanAffordUpgrade() const;
  bool HasWalkableNeigbor() const;
  bool IsOpen() const { return data.purchased && data.HasAllGems(); }
  void TappedPortal();
  void CollectedGem(PortalGems gem);

  /// Shows what the portal needs.
  void PlayObjectiveAnim();
  void StopObjectiveAnim();

  GardenPortalData data;
  /// In cells.
  Vec2Int size = Vec2Int(1);
  /// Only a note for the author: nobody works on a portal.
  float executeDuration = 60;

 private:
  void OnCreate() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override {}

  void TryRepair();
  void OnRepairVideo(bool success);
  void Repair();
  Routine Activate();

  // Its look: garden_portal_look.cpp.
  void TintForWorld();
  void UpdateMesh();
  void PointAtGemRocks();
  void ShowGemProgress();
  void SetupGems();

  /// By the value of PortalGems.
  std::vector<Ref<SceneObject>> gems;
  Ref<SceneObject> portalObjBroken;
  Ref<SceneObject> portalObjUpgraded;
  std::vector<Ref<SceneObject>> activatedPortalparts;
  int crystalPrice = 0;
  int rockPrice = 0;
  int woodPrice = 0;
  Ref<Animator> objectiveAnim;
  /// Its first child holds the images of the purple, green and blue gem, a caption, and what replaces those
  /// four once all gems are in.
  Ref<SceneObject> gemProgress;

  Ref<UpgradePortalCanvas> upgradeRVCanvas;
};
