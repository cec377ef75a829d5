#pragma once

#include "garden/buildings/portal_gems.h"
#include "garden/poi/garden_poi.h"

class ParticleEmitter;
class UpgradePortalCanvas;

/// A rock that holds one of the portal's gems. Mining it is a long job, which a video can cut short.
class GardenGemRock : public GardenPOI {
 public:
  struct GemRockData {
    void Describe(Fields& fields);

    PortalGems gemType = PortalGems::Blue;
  };

  void Describe(Fields& fields) override;

  int Pritority() override { return 99; }
  Ref<GardenBrewlet> Occupant() override { return GetFootprintOccupant(); }
  Ref<GardenBrewlet> GetMultiCellOccupant(Vec2Int) override { return GetFootprintOccupant(); }
  void Execute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void ResumeExecute(Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void CancelExecute() override;
  void OnMultiCellExecuteStart(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteResume(Vec2Int cellPos, Ref<GardenBrewlet> brewlet, const Action& onUpdate) override;
  void OnMultiCellExecuteDone(Vec2Int) override { ExecuteComplete(Occupant()); }

  void TappedGemRock();
  /// If it has been mined, hands the gem to the portal and breaks. While the portal lies hidden it stays,
  /// so that the gem is not lost.
  void DeliverGem();

  GemRockData data;
  /// In cells.
  Vec2Int size = Vec2Int(1);
  /// Only a note for the author: the job takes as long as its cell says.
  float executeDuration = 350;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LoadCellData() override;
  std::string SaveCellData() const override { return ToJsonText(data); }
  void ExecuteDone() override;

  void ShowRVCompleteOption();
  void HideRVCompleteOption();

  /// By the value of PortalGems.
  std::vector<Ref<ParticleEmitter>> breakFX;

  Ref<SceneObject> gemObj;
  Ref<UpgradePortalCanvas> rvCompleteCanvas;
};
